#pragma once
// The colour switch: touching it gives the ball another colour of `possibleColors`.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class ColorBall : public engine::Component {
  public:
    int colorIndex = 0;
    // Colour indices the switch may give.
    std::vector<int> possibleColors;
    // Seconds between two steps of the switch's own colour.
    float switchColorTime = 0.3f;
    int index = 0;
    std::string touchTargetTag = "Player";
    engine::Template pickupEffect;
    bool isTouched = false;

    void OnStart() override;
    void OnOverlapBegin2D(engine::Collider2D* other) override;
    std::string TypeName() const override { return "ColorBall"; }

  private:
    engine::Routine SwitchColor();
};

}  // namespace Lumora::Modules::Orbshift
