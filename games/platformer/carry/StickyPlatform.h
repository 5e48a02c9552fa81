#pragma once
// A platform that carries the sticky objects standing on its top along as its children.
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class StickyPlatform : public engine::Component {
  public:
    bool IsEnable = true;

    void OnContactStay2D(const engine::Collision2D& collision) override;
    void OnContactEnd2D(const engine::Collision2D& collision) override;

    std::string TypeName() const override { return "StickyPlatform"; }
};

}  // namespace Tandemtrek
