#pragma once
// Painter: the drawing surface that screen-space layers (the UI's canvases, the ad overlay) paint on
// each drawn frame. Coordinates are logical screen pixels with the origin at the bottom left and y
// up, the same space as Input positions. Implemented by the renderer for the window and for
// headless screenshots alike.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class Sprite;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextStyle {
    // Font size in logical pixels.
    int size = 14;
    Color color = Color::black;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle style = FontStyle::Normal;
    // Wrap at the rectangle's width; otherwise lines overflow.
    bool wrap = true;
    // Line spacing factor.
    float lineSpacing = 1.0f;
};

// How an image is filled (fill amount), as UI images do it.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct FillSpec {
    FillMethod method = FillMethod::Horizontal;
    // 0..1 share of the image drawn.
    float amount = 1.0f;
    // For horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: the start corner or side.
    int origin = 0;
    bool clockwise = true;
};

class Painter {
public:
    virtual ~Painter() = default;

    virtual void FillRect(const Rect& rect, const Color& color) = 0;
    virtual void FillRoundedRect(const Rect& rect, float radius, const Color& color) = 0;
    virtual void StrokeRect(const Rect& rect, float thickness, const Color& color) = 0;
    virtual void FillCircle(Vector2 center, float radius, const Color& color) = 0;
    // A convex or concave simple polygon, points in order.
    virtual void FillPolygon(const Vector2* points, int count, const Color& color) = 0;
    virtual void Line(Vector2 from, Vector2 to, float thickness, const Color& color) = 0;
    // A sprite stretched into `rect`, tinted by `color`, optionally filled partly.
    virtual void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, const FillSpec* fill) = 0;
    // Text laid out inside `rect`; returns nothing, never throws on any UTF-8 input.
    virtual void DrawText(std::string_view text, const Rect& rect, const TextStyle& style) = 0;
    // Size the text would take when wrapped at `maxWidth` (<= 0: no wrap).
    virtual Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) = 0;
    // What `camera` sees, drawn into `rect` (a minimap); painters that cannot draw the world skip it.
    virtual void DrawCameraView(const Camera&, const Rect&) {}
    // Clipping to a rectangle (scroll views, masks); nested clips intersect.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace engine
