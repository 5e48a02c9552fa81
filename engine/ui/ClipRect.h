#pragma once
// ClipRect: clips everything below it to its rectangle, for drawing and for pointers alike.
// Mask does the same from a graphic's rectangle and may hide that graphic itself.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class ClipRect : public Component {
  public:
    std::string TypeName() const override { return "RectMask2D"; }
};

class Mask : public Component {
  public:
    // Draw the graphic that gives the mask its shape.
    bool showMaskGraphic = true;

    std::string TypeName() const override { return "Mask"; }
};

}  // namespace engine
