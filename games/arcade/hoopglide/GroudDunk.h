#pragma once
// The ground: touching it ends the run.
#include "engine/core/Engine.h"

namespace Hoopglide {
class GameManagerDunk;
}

class GroudDunk : public engine::Component {
  public:
    engine::Ref<Hoopglide::GameManagerDunk> gameManager;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    std::string TypeName() const override { return "GroudDunk"; }
};
