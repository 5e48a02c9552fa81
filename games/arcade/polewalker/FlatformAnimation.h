#pragma once
// Settles a freshly made pillar: it slides to `locationTowards` in y, faster on every physics step,
// and stops there.
#include "engine/core/Engine.h"

class FlatformAnimation : public engine::Component {
  public:
    // The pillar has reached its place.
    bool isClose = false;
    // Where the pillar settles: its own x and z at `locationTowards`.
    engine::Vector3 flatformPos = engine::Vector3::zero;
    float locationTowards = -6.05f;
    // Declared; nothing reads it.
    float moveSpeed = 5.0f;
    // The most the pillar may move this step; grows by the step time while it moves.
    float timerScale = 0.0f;

    void OnPhysicsStep() override;

    std::string TypeName() const override { return "FlatformAnimation"; }
};
