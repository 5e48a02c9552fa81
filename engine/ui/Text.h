#pragma once
// Text: a label painted inside its rectangle with the UI font (DejaVu), in its size, style, colour
// and alignment, wrapped at the rectangle's width unless it overflows. Rich-text markup is read
// when supported (see RichText).
#include <string>

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace engine {

// What text does at the edge of its rectangle: wrap onto the next line (across), clip the lines that do
// not fit (down), or run on past the edge (either way).
enum class TextOverflow { Wrap, Truncate, Overflow };

class Text : public Graphic {
  public:
    Text();

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    TextOverflow horizontalOverflow = TextOverflow::Wrap;
    // Truncate clips lines below the rectangle.
    TextOverflow verticalOverflow = TextOverflow::Truncate;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    // Shrinks (or grows) the size between the bounds so the text fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void Paint(Painter& painter, const GraphicPaint& paint) const override;

    std::string TypeName() const override { return "Text"; }
};

}  // namespace engine
