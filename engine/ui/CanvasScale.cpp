/*
 * Turns the screen size into one scale factor, either fixed, from the dpi, or from the ratio to a
 * reference resolution.
 */
#include "engine/ui/CanvasScale.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Scalar.h"

namespace engine {

float CanvasScale::ComputeScaleFactor(Vector2 screen) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            // Physical size at 96 dpi per reference point, as a desktop screen.
            return Screen::dpi() / 96.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    // For 720x1920 against 360x640 the ratios are 2 and 3: Expand takes 2, leaving a 360x960
    // canvas, and Shrink takes 3, leaving 240x640.
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return math::Min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return math::Max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = math::Clamp01(matchWidthOrHeight);
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a
    // plain average would give 1.25.
    const float logWeighted = math::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), match);
    return std::exp2(logWeighted);
}

}  // namespace engine
