#pragma once
// A scene's entry point: on its first frame the player stands here and the inventory drops items
// by it; a player arriving through a level change brings its inventory and vitals along, and the
// scene takes back the loose items and loot boxes it had when the player left it.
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

    void OnFrame() override;
    std::string TypeName() const override { return "LevelPoint"; }

  private:
    bool done_ = false;
};

}  // namespace MossgateFPS
