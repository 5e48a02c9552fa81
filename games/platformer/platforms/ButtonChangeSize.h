#pragma once
// A floor button that makes the characters standing on it grow (or shrink) steadily, within limits.
#include <string>

#include "games/platformer/platforms/ButtonIngameController.h"

namespace Tandemtrek {

class ButtonChangeSize : public ButtonIngameController {
  public:
    float minSize = 0.6f;
    float maxSize = 1.6f;
    float speed = 1.0f;
    bool isBigger = true;

    void OnOverlapBegin2D(engine::Collider2D* other) override;
    void OnFrame() override;

    std::string TypeName() const override { return "ButtonChangeSize"; }
};

}  // namespace Tandemtrek
