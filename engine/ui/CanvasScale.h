#pragma once
// CanvasScale: how a screen-space canvas scales with the screen. The house default scales with
// the screen size against the 360x640 portrait reference, matching the width.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class CanvasScale : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // Scale for constant pixel size.
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{360.0f, 640.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, in between blends them logarithmically.
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    float ComputeScaleFactor(Vector2 screenSize) const;

    std::string TypeName() const override { return "CanvasScaler"; }
};

}  // namespace engine
