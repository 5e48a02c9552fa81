#pragma once
// Text with SDL_ttf and the DejaVu fonts: lays out lines (explicit breaks, word wrapping, alignment)
// and draws them into a framebuffer as coverage. Works without any display. Any byte string is
// accepted: invalid UTF-8 shows as replacement characters. A missing font logs once and draws nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Painter.h"

namespace engine {

class TextRenderer {
public:
    struct Line {
        std::string text;
        // Width in pixels of the font the layout used.
        int width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        // Distance between baselines, line spacing applied.
        float lineHeight = 0.0f;
        // Height of one line of the font.
        int fontHeight = 0;
        Vector2 size;
    };

    static TextRenderer& Instance();

    // Lines of `text` in a font of `pixelSize`, wrapped at `maxWidth` pixels when it is > 0.
    Layout Lay(std::string_view text, int pixelSize, FontStyle style, float maxWidth, float lineSpacing);
    // Draws a laid-out text in the box (x0, y0)-(x1, y1) of pixel space (y down), aligned.
    void Draw(Framebuffer& target, const PixelRect& clip, const Layout& layout, int pixelSize, FontStyle style,
              float x0, float y0, float x1, float y1, TextAnchor alignment, const Color& color);

    // Replaces invalid UTF-8 with U+FFFD and control characters other than line breaks with spaces.
    static std::string Sanitize(std::string_view text);

    // Font files by style (tests point these at a missing file).
    static std::string FontPath(FontStyle style);
    static void SetFontFolder(std::string folder);

private:
    TextRenderer() = default;
    struct Impl;
    Impl& impl();
    Impl* impl_ = nullptr;
};

}  // namespace engine
