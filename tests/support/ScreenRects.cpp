/*
 * Works out the screen rectangle, in pixels, that a UI object or a world text covers, and gives a
 * default Rect when there is no RectTransform or no orthographic main camera.
 */
#include "tests/support/ScreenRects.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenQuad.h"

using namespace engine;

namespace testing_support {

Rect ScreenRect(const SceneObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(object.transform());
    return rect != nullptr ? ScreenQuad::Of(*rect).bounds() : Rect();
}

Rect ScreenRect(const WorldText& text) {
    const Camera* camera = Camera::main();
    if (camera == nullptr || !camera->orthographic) return {};
    const Vector3 at = camera->WorldToScreenPoint(text.transform()->position());
    // The orthographic size is half the view's height, hence the doubling.
    const float pixelsPerUnit = static_cast<float>(camera->pixelHeight()) / (2.0f * camera->orthographicSize);
    const int pixelSize = static_cast<int>(std::lround(text.worldFontHeight() * pixelsPerUnit));
    const auto layout =
        TextRenderer::Instance().Lay(text.text, pixelSize, text.fontStyle, 0.0f, text.lineSpacing);
    // The anchor counts columns from the left and rows from the top.
    const int anchor = static_cast<int>(text.anchor);
    // Column 0, 1 or 2 moves the left edge by none, half or all of the width; anchor 4 is centred
    // both ways.
    const float left = at.x - layout.size.x * 0.5f * static_cast<float>(anchor % 3);
    const float top = at.y + layout.size.y * 0.5f * static_cast<float>(anchor / 3);
    // Screen y grows upwards, so the rectangle starts one height below its top.
    return Rect(left, top - layout.size.y, layout.size.x, layout.size.y);
}

}  // namespace testing_support
