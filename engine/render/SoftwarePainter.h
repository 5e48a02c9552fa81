#pragma once
// The Painter on a framebuffer: logical screen pixels (origin bottom left, y up) scaled into the
// framebuffer's pixels. The window and headless screenshots both paint through it.
#include <vector>

#include "engine/render/Framebuffer.h"
#include "engine/render/Painter.h"

namespace engine {

struct FillMask;

class SoftwarePainter final : public Painter {
public:
    // `scale` framebuffer pixels per logical pixel.
    SoftwarePainter(Framebuffer& target, float scale);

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

    float scale() const { return scale_; }
    // Logical point to framebuffer pixel.
    Vector2 ToPixel(Vector2 logical) const;

private:
    PixelRect clip() const { return clips_.empty() ? target_.bounds() : clips_.back(); }
    void FillOutline(std::vector<Vector2> logicalPoints, const Color& color, const FillMask* mask);

    Framebuffer& target_;
    float scale_;
    // Innermost clip last; each already intersected with its parent.
    std::vector<PixelRect> clips_;
};

}  // namespace engine
