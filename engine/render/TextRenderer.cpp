/*
 * Lays out text and draws it with SDL_ttf. Lay cleans the string, breaks it into measured lines
 * and returns them with the total size; Draw takes that layout, aligns it in a box and blends each
 * line into the framebuffer. Both need the same pixel size and style, since the breaks and heights
 * were measured with them. Opened fonts and rendered lines are cached in one shared Impl, without
 * locking, until SetFontFolder empties it.
 */
#include "engine/render/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Raster.h"

namespace engine {
namespace {

constexpr const char* kDefaultFontFolder = "/usr/share/fonts/truetype/dejavu";
// Rendered lines kept for reuse; UI text is redrawn every frame.
constexpr std::size_t kLineCacheLimit = 512;

// A local static is built on first use, so the folder can be set even while other globals are
// still being constructed.
std::string& FontFolder() {
    static std::string folder = kDefaultFontFolder;
    return folder;
}

// One byte of coverage per pixel, rows packed without padding. Colour is left out, so one cached
// line serves text of any tint.
struct RenderedLine {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// Length of the valid UTF-8 sequence at `s[i]`, or 0.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    std::uint32_t cp = 0;
    // The lead byte's high bits give the length, and its remaining bits start the code point. E2
    // 82 AC has length 3 and builds up 0x2, 0x82, 0x20AC.
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        // A continuation byte without a lead, or a lead byte that UTF-8 doesn't have.
        return 0;
    }
    // Checked before the loop, so a sequence cut off by the end of the text isn't read past it.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong means that a shorter sequence would do: C0 80 decodes to 0, which fits in one byte.
    // Surrogates and values above 0x10FFFF aren't characters in UTF-8 either.
    const bool overlong = (n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

struct TextRenderer::Impl {
    bool initTried = false;
    bool ready = false;
    // Fonts are opened per size, so without this set one missing file would be logged again for
    // each size.
    std::set<std::string> reportedMissing;
    // Keyed by clamped pixel size and style. A null entry records a font that could not be opened.
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    std::unordered_map<std::string, RenderedLine> lines;

    // The library is started once; a failure is remembered, so later calls return false without
    // logging again.
    bool Init() {
        if (initTried) return ready;
        initTried = true;
        if (TTF_Init() != 0) {
            Log::Error(std::string("Text drawing is unavailable: ") + TTF_GetError());
            return false;
        }
        ready = true;
        return true;
    }

    TTF_Font* Font(int pixelSize, FontStyle style) {
        if (!Init()) return nullptr;
        // Clamped before the key is made, so sizes 600 and 512 share one font.
        pixelSize = std::clamp(pixelSize, 1, 512);
        const auto key = std::make_pair(pixelSize, static_cast<int>(style));
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* font = Open(pixelSize, style);
        // Stored even when null, so a failed open isn't repeated for every piece of text;
        // SetFontFolder clears the entry.
        fonts[key] = font;
        return font;
    }

    TTF_Font* Open(int pixelSize, FontStyle style) {
        const std::string path = FontPath(style);
        // With an error code, exists() reports trouble as false instead of throwing.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return TTF_OpenFont(path.c_str(), pixelSize);
        // Without the slanted face, the upright one is slanted by the font engine.
        const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        const std::string upright = FontPath(bold ? FontStyle::Bold : FontStyle::Normal);
        // For the two upright styles both paths are equal and the file is already known to be
        // absent, so they go on to the log.
        if (upright != path && std::filesystem::exists(upright, ec)) {
            TTF_Font* font = TTF_OpenFont(upright.c_str(), pixelSize);
            if (font) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
            return font;
        }
        if (reportedMissing.insert(path).second) Log::Error("Font not found: " + path);
        return nullptr;
    }

    int Width(TTF_Font* font, const std::string& text) {
        int w = 0;
        int h = 0;
        if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    // The result points into the cache and holds until the cache is cleared, which a later Render
    // may do, so use it before rendering the next line.
    const RenderedLine* Render(TTF_Font* font, int pixelSize, FontStyle style, const std::string& text) {
        // The numbers come first, so a colon within the text can't make two different keys look
        // alike.
        std::string key = std::to_string(pixelSize) + ":" + std::to_string(static_cast<int>(style)) + ":" + text;
        if (auto it = lines.find(key); it != lines.end()) return &it->second;
        // Drawn in opaque white, so that the surface's alpha is the glyph coverage alone.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return nullptr;
        RenderedLine line;
        line.width = surface->w;
        line.height = surface->h;
        line.coverage.resize(static_cast<std::size_t>(surface->w) * surface->h);
        SDL_LockSurface(surface);
        const SDL_PixelFormat* format = surface->format;
        for (int y = 0; y < surface->h; ++y) {
            // Rows are found by `pitch`, in bytes, because a surface row may be longer than its
            // visible pixels.
            const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                       static_cast<std::size_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                line.coverage[static_cast<std::size_t>(y) * surface->w + x] =
                    static_cast<std::uint8_t>((src[x] & format->Amask) >> format->Ashift);
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
        // A full cache is dropped as a whole, before the insertion, so the line returned below
        // survives.
        if (lines.size() >= kLineCacheLimit) lines.clear();
        return &(lines[std::move(key)] = std::move(line));
    }
};

TextRenderer& TextRenderer::Instance() {
    // Kept for the whole process: fonts and rendered lines are shared by every app run.
    static TextRenderer* instance = new TextRenderer();
    return *instance;
}

TextRenderer::Impl& TextRenderer::impl() {
    if (!impl_) impl_ = new Impl();
    return *impl_;
}

std::string TextRenderer::FontPath(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return FontFolder() + "/DejaVuSans-Bold.ttf";
        case FontStyle::Italic:
            return FontFolder() + "/DejaVuSans-Oblique.ttf";
        case FontStyle::BoldAndItalic:
            return FontFolder() + "/DejaVuSans-BoldOblique.ttf";
        case FontStyle::Normal:
            break;
    }
    return FontFolder() + "/DejaVuSans.ttf";
}

// Cached lines must go as well as the fonts: their keys don't contain the folder, so text would
// keep its old look. Missing files may then be reported anew for the new folder.
void TextRenderer::SetFontFolder(std::string folder) {
    FontFolder() = std::move(folder);
    auto& self = Instance();
    // Nothing has been cached yet, and the new folder is already stored for the first use.
    if (!self.impl_) return;
    for (auto& [key, font] : self.impl_->fonts)
        if (font) TTF_CloseFont(font);
    self.impl_->fonts.clear();
    self.impl_->lines.clear();
    self.impl_->reportedMissing.clear();
}

// The result is valid UTF-8. Control characters other than a newline become one space each, which
// also keeps a zero byte from ending the text early at c_str().
std::string TextRenderer::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SequenceLength(text, i);
        if (n == 0) {
            // The replacement character U+FFFD. Only one byte is skipped, so valid text right
            // after a bad byte is kept.
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (n == 1 && c < 0x20 && c != '\n') {
            out += ' ';
        } else if (n == 1 && c == 0x7F) {
            out += ' ';
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

// A `maxWidth` of 0 or less turns wrapping off, leaving only the newlines. Empty text or a missing
// font gives an empty layout.
TextRenderer::Layout TextRenderer::Lay(std::string_view raw, int pixelSize, FontStyle style, float maxWidth,
                                       float lineSpacing) {
    Layout layout;
    TTF_Font* font = impl().Font(pixelSize, style);
    if (!font || raw.empty()) return layout;
    const std::string text = Sanitize(raw);
    layout.fontHeight = TTF_FontHeight(font);
    layout.lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * (std::isfinite(lineSpacing) ? lineSpacing : 1.0f);
    auto push = [&](std::string line) {
        // Measured before the string is moved into the layout.
        const int w = impl().Width(font, line);
        layout.lines.push_back({std::move(line), w});
    };
    std::size_t start = 0;
    // The equality lets a trailing newline produce a last empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        start = end + 1;
        // A paragraph that fits keeps its spaces exactly; the word loop below drops leading ones.
        if (maxWidth <= 0 || impl().Width(font, paragraph) <= maxWidth) {
            push(paragraph);
            continue;
        }
        std::string line;
        std::size_t i = 0;
        while (i < paragraph.size()) {
            const std::size_t space = std::min(paragraph.find(' ', i), paragraph.size());
            const std::string word = paragraph.substr(i, space - i);
            i = space + 1;
            // Two spaces in a row yield an empty word, which adds just the space, so gaps inside a
            // line are kept.
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (impl().Width(font, candidate) <= maxWidth) {
                line = candidate;
                continue;
            }
            // The word didn't fit behind the current line, so that line is finished and the word
            // starts a new one.
            if (!line.empty()) push(std::move(line));
            line.clear();
            // A word wider than the box breaks between characters.
            std::string piece;
            for (std::size_t k = 0; k < word.size();) {
                const std::size_t n = std::max<std::size_t>(1, SequenceLength(word, k));
                const std::string next = piece + word.substr(k, n);
                // The first character is accepted even if it is wider than the box; otherwise the
                // piece would stay empty and an empty line would be pushed.
                if (!piece.empty() && impl().Width(font, next) > maxWidth) {
                    push(std::move(piece));
                    piece = word.substr(k, n);
                } else {
                    piece = next;
                }
                k += n;
            }
            // The rest of the word stays open, so that following words can join it on the same
            // line.
            line = std::move(piece);
        }
        push(std::move(line));
    }
    float width = 0;
    for (const Line& l : layout.lines) width = std::max(width, static_cast<float>(l.width));
    // The first line takes the font's height and each further one a line step: height 20, step 24
    // and 3 lines give 68.
    const float height = layout.lines.empty() ? 0.0f
                                              : layout.fontHeight + layout.lineHeight * (layout.lines.size() - 1);
    layout.size = {width, height};
    return layout;
}

void TextRenderer::Draw(Framebuffer& target, const PixelRect& clip, const Layout& layout, int pixelSize,
                        FontStyle style, float x0, float y0, float x1, float y1, TextAnchor alignment,
                        const Color& color) {
    TTF_Font* font = impl().Font(pixelSize, style);
    if (!font || layout.lines.empty()) return;
    // The anchor's value counts row by row, three columns to a row: 5 gives column 2 and row 1, so
    // right-aligned and vertically centred.
    const int a = static_cast<int>(alignment);
    const int column = a % 3;
    const int row = a / 3;
    float top = y0;
    // Text taller than the box sticks out equally at both ends; only `clip` cuts it off.
    if (row == 1) top = (y0 + y1 - layout.size.y) * 0.5f;
    if (row == 2) top = y1 - layout.size.y;
    const Color32 tint(color);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        // Nothing to draw, but i still advances, so the blank line keeps its height.
        if (line.text.empty()) continue;
        const RenderedLine* rendered = impl().Render(font, pixelSize, style, line.text);
        if (!rendered) continue;
        float left = x0;
        // Aligned by the width of the rendered bitmap, which is what gets drawn, rather than the
        // measured one.
        if (column == 1) left = (x0 + x1 - rendered->width) * 0.5f;
        if (column == 2) left = x1 - rendered->width;
        const float y = top + layout.lineHeight * static_cast<float>(i);
        // Positions are rounded to whole pixels, so the coverage is copied without resampling.
        raster::BlitCoverage(target, clip, rendered->coverage.data(), rendered->width, rendered->height,
                             rendered->width, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(y)),
                             tint);
    }
}

}  // namespace engine
