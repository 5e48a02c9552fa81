#pragma once
// A gate to another scene: the player walking in keeps this scene's loose items and loot boxes for
// its return, and the scene at `sceneId` loads with the player rig kept as it is.
#include "engine/core/Component.h"

namespace MossgateFPS {

class LevelTransition : public engine::Component {
  public:
    int sceneId = 0;

    void OnOverlapBegin(engine::Collider* other) override;
    std::string TypeName() const override { return "LevelTransition"; }

  private:
    bool leaving_ = false;
};

}  // namespace MossgateFPS
