/*
 * Declares a contact component whose manager is set by the scene builder or, failing that, looked
 * up at start.
 */
#pragma once
// The ground: touching it ends the run.
#include "engine/core/Engine.h"

namespace Hoopglide {
class GameManagerDunk;
}

class GroudDunk : public engine::Component {
  public:
    engine::Ref<Hoopglide::GameManagerDunk> gameManager;

    void OnStart() override;
    void OnContactBegin2D(const engine::Collision2D& collision) override;

    std::string TypeName() const override { return "GroudDunk"; }
};
