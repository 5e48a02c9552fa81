/*
 * Each drawing method adds a tag for the call, then the arguments that shape its picture, to the
 * FrameHash it was given, so layers painted through it leave a record of their calls. The hash is
 * borrowed and goes on from what the caller put in. An argument left out here would let the window
 * keep an old picture. MeasureText is the exception: it adds nothing and returns a real size,
 * since layers may place things by it.
 */
#include "engine/render/SignaturePainter.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

// One tag per call, so the same numbers in different calls hash differently.
enum class Call : int { FillRect = 1, RoundedRect, StrokeRect, Circle, Polygon, Line, Sprite, Text, PushClip, PopClip,
                   CameraView };

}  // namespace

void SignaturePainter::FillRect(const Rect& rect, const Color& color) {
    hash_.Add(static_cast<int>(Call::FillRect)).Add(rect).Add(color);
}

void SignaturePainter::FillRoundedRect(const Rect& rect, float radius, const Color& color) {
    hash_.Add(static_cast<int>(Call::RoundedRect)).Add(rect).Add(radius).Add(color);
}

void SignaturePainter::StrokeRect(const Rect& rect, float thickness, const Color& color) {
    hash_.Add(static_cast<int>(Call::StrokeRect)).Add(rect).Add(thickness).Add(color);
}

void SignaturePainter::FillCircle(Vector2 center, float radius, const Color& color) {
    hash_.Add(static_cast<int>(Call::Circle)).Add(center).Add(radius).Add(color);
}

void SignaturePainter::FillPolygon(const Vector2* points, int count, const Color& color) {
    // The count goes in before the points, and also when there are none to read, so polygons of
    // different length differ from the start.
    hash_.Add(static_cast<int>(Call::Polygon)).Add(count).Add(color);
    for (int i = 0; points != nullptr && i < count; ++i) hash_.Add(points[i]);
}

void SignaturePainter::Line(Vector2 from, Vector2 to, float thickness, const Color& color) {
    hash_.Add(static_cast<int>(Call::Line)).Add(from).Add(to).Add(thickness).Add(color);
}

void SignaturePainter::DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, const FillSpec* fill) {
    // The sprite counts by its address; its pixels are not read.
    hash_.Add(static_cast<int>(Call::Sprite)).Add(static_cast<const void*>(&sprite)).Add(rect).Add(color);
    if (fill != nullptr)
        hash_.Add(static_cast<int>(fill->method)).Add(fill->amount).Add(fill->origin).Add(fill->clockwise);
}

void SignaturePainter::DrawText(std::string_view text, const Rect& rect, const TextStyle& style) {
    hash_.Add(static_cast<int>(Call::Text)).Add(text).Add(rect).Add(style.size).Add(style.color);
    hash_.Add(static_cast<int>(style.alignment)).Add(static_cast<int>(style.style)).Add(style.wrap).Add(style.lineSpacing);
}

Vector2 SignaturePainter::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    if (text.empty() || style.size <= 0) return Vector2::zero;
    // The arguments must stay the same as in SoftwarePainter::MeasureText: with another size, a
    // layer could make other calls here than when it is drawn.
    return TextRenderer::Instance().Lay(text, style.size, style.style, maxWidth, style.lineSpacing).size;
}

void SignaturePainter::DrawCameraView(const Camera& camera, const Rect& rect) {
    // The world it shows is in the renderers' part of the hash; here is how it is seen.
    hash_.Add(static_cast<int>(Call::CameraView)).Add(static_cast<const void*>(&camera)).Add(rect);
    // FrameSignature skips cameras meant for the UI, so their settings are hashed here. The
    // camera's own rect is left out because DrawCameraInto draws into the area it is given.
    hash_.Add(camera.transform()->localToWorldMatrix()).Add(camera.orthographic).Add(camera.orthographicSize);
    hash_.Add(camera.fieldOfView).Add(camera.nearClipPlane).Add(camera.farClipPlane);
    hash_.Add(static_cast<int>(camera.clearFlags)).Add(camera.backgroundColor).Add(camera.tint);
    hash_.Add(static_cast<int>(camera.cullingMask));
}

void SignaturePainter::PushClip(const Rect& rect) {
    hash_.Add(static_cast<int>(Call::PushClip)).Add(rect);
}

void SignaturePainter::PopClip() {
    hash_.Add(static_cast<int>(Call::PopClip));
}

}  // namespace engine
