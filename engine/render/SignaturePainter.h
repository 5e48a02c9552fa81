#pragma once
// SignaturePainter: a Painter that draws nothing and instead hashes every call it gets, so the
// renderer can tell whether the screen-space layers would paint the same picture as last frame.
// Text is measured as the software painter measures it, so layouts come out the same.
#include <cstdint>

#include "engine/render/FrameHash.h"
#include "engine/render/Painter.h"

namespace engine {

class SignaturePainter final : public Painter {
  public:
    explicit SignaturePainter(FrameHash& hash) : hash_(hash) {}

    void FillRect(const Rect& rect, const Color& color) override;
    void FillRoundedRect(const Rect& rect, float radius, const Color& color) override;
    void StrokeRect(const Rect& rect, float thickness, const Color& color) override;
    void FillCircle(Vector2 center, float radius, const Color& color) override;
    void FillPolygon(const Vector2* points, int count, const Color& color) override;
    void Line(Vector2 from, Vector2 to, float thickness, const Color& color) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, const FillSpec* fill) override;
    void DrawText(std::string_view text, const Rect& rect, const TextStyle& style) override;
    Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) override;
    void DrawCameraView(const Camera& camera, const Rect& rect) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

  private:
    FrameHash& hash_;
};

}  // namespace engine
