#pragma once
// The camera: keeps its horizontal distance to the character while the run's world moves.
#include "engine/core/Engine.h"

namespace Hoopglide {
class GameManagerDunk;
}

class CameraDunk : public engine::Component {
  public:
    engine::Ref<engine::Transform> player;
    // Camera x less the character's x, taken on the first frame.
    float offsetX = 0.0f;
    engine::Ref<Hoopglide::GameManagerDunk> gameManager;

    void OnStart() override;
    void OnFrame() override;

    std::string TypeName() const override { return "CameraDunk"; }
};
