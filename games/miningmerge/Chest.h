#pragma once
// Chest: a cell of the chest row. The first shovel that touches it opens it and wins the level; the
// block beside it on the same object still costs that shovel its health.
#include "engine/core/Engine.h"
#include "engine/physics3d/Collision.h"

namespace Digfuse {

class UiManager;

class Chest : public engine::Component {
  public:
    bool OneTime = false;
    engine::Ref<UiManager> uiManager;

    void OnStart() override;
    void OnContactBegin(const engine::Collision& collision) override;
    void Reward();
};

}  // namespace Digfuse
