#pragma once
// Weapon sway: the transform that carries the weapons lags a little against the look movement.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace MossgateFPS {

class Sway : public engine::Component {
  public:
    float smooth = 2;
    float xSwayAmount = 0.1f;
    float ySwayAmount = 0.1f;
    float maxXAmount = 0.35f;
    float maxYAmount = 0.2f;
    float minSwayReaction = 0.1f;
    float startX = 0;
    float startY = 0;
    engine::Vector3 localPos;

    // The offset this frame's look input asks for.
    engine::Vector2 Offset() const;

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "Sway"; }
};

}  // namespace MossgateFPS
