/*
 * Resolves a label's markup, style and size into one TextStyle, then draws the plain text with it.
 * Sizes are multiplied by the paint scale first, so measuring and drawing use the same units as
 * the target area.
 */
#include "engine/ui/Text.h"

#include "engine/core/Scalar.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Markup can add bold or italic to the base style but never remove it: an italic base with bold
// markup gives BoldAndItalic.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
    const bool b = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    const bool i = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    if (b && i) return FontStyle::BoldAndItalic;
    if (b) return FontStyle::Bold;
    if (i) return FontStyle::Italic;
    return FontStyle::Normal;
}

}  // namespace

// The shade UI labels start with.
Text::Text() {
    color = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f);
}

void Text::Paint(Painter& painter, const GraphicPaint& paint) const {
    if (text.empty() || paint.color.a <= 0.0f) return;
    RichText rich;
    if (supportRichText) {
        rich = RichText::Parse(text);
    } else {
        rich.plain = text;
    }
    TextStyle style;
    style.color = paint.color;
    if (rich.color) {
        style.color = *rich.color;
        // A markup colour replaces the label's colour, but its alpha is still multiplied by the
        // painted alpha, so the text fades with the graphic.
        style.color.a *= paint.color.a;
    }
    style.alignment = alignment;
    style.style = Combine(fontStyle, rich.bold, rich.italic);
    style.wrap = horizontalOverflow == TextOverflow::Wrap;
    style.lineSpacing = lineSpacing;
    const Rect area = paint.quad.bounds();
    const int baseSize = rich.size.value_or(fontSize);
    // Rounded to a whole size of at least 1: 14 at scale 1.5 becomes 21.
    style.size = math::Max(1, math::RoundToInt(static_cast<float>(baseSize) * paint.scale));
    if (resizeTextForBestFit) {
        const int lo = math::Max(1, math::RoundToInt(static_cast<float>(resizeTextMinSize) * paint.scale));
        int size = math::Max(lo, math::RoundToInt(static_cast<float>(resizeTextMaxSize) * paint.scale));
        // Tries sizes from the largest down and stops at the first that fits, which replaces any
        // size set above, markup included. Bounds of 10 and 40 at scale 2 search from 80 to 20.
        // The smallest size is accepted without being measured, so text may still overflow there.
        for (; size > lo; --size) {
            style.size = size;
            const Vector2 need = painter.MeasureText(rich.plain, style, style.wrap ? area.width : 0.0f);
            if (need.x <= area.width + 0.5f && need.y <= area.height + 0.5f) break;
        }
        style.size = size;
    }
    const bool clip = verticalOverflow == TextOverflow::Truncate;
    // Truncation cuts lines below the rectangle only; a little slack keeps descenders whole.
    const float slack = static_cast<float>(style.size) * 0.25f;
    // The clip reaches 10000 units past each side, so it does not cut sideways overflow.
    // Vertically it leaves a quarter of the text size at both ends, 5 units for size 20.
    if (clip)
        painter.PushClip(Rect(area.x - 1e4f, area.y - slack, area.width + 2e4f, area.height + 2.0f * slack));
    painter.DrawText(rich.plain, area, style);
    if (clip) painter.PopClip();
}

}  // namespace engine
