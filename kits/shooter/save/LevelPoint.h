#pragma once
// A scene's entry point: at the scene's start the player stands here and the inventory drops items
// by it; when the player arrives from another level, the scene takes back the loose items and loot
// boxes it had when the player last left it.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace MossgateFPS {

class LevelPoint : public engine::Component {
  public:
    engine::Transform* myTransform = nullptr;
    bool loadPersistentItemsOnSceneStart = false;
    bool movePlayerHereOnSceneEnter = true;

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "LevelPoint"; }

  private:
    bool takeBack_ = false;
};

}  // namespace MossgateFPS
