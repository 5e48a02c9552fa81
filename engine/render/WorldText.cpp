/*
 * Draws a text block at its object's position. Draw turns the height from worldFontHeight into
 * whole screen pixels, has the shared TextRenderer lay the text out at that size and shifts the
 * block by its anchor. AddDrawState hashes the same public fields that Draw reads.
 */
#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"

namespace engine {

float WorldText::worldFontHeight() const {
    const int size = fontSize > 0 ? fontSize : kDefaultFontSize;
    // Size 0 at character size 1 and scale 1 gives 13 * 0.1 = 1.3 units; fabs keeps a mirrored
    // object's height positive.
    return size * characterSize * 0.1f * std::fabs(transform()->lossyScale().y);
}

void WorldText::AddDrawState(FrameHash& hash) const {
    hash.Add(std::string_view(text)).Add(fontSize).Add(characterSize).Add(lineSpacing);
    hash.Add(static_cast<int>(anchor))
        .Add(static_cast<int>(alignment))
        .Add(static_cast<int>(fontStyle))
        .Add(color);
}

void WorldText::Draw(const DrawContext& context) {
    if (text.empty() || color.a <= 0.0f) return;
    const float pixels = worldFontHeight() * context.pixelsPerUnitAt(transform()->position());
    // Written as a negation so that a NaN height is dropped too.
    if (!(pixels >= 1.0f) || pixels > 2048.0f) return;
    const int pixelSize = static_cast<int>(std::lround(pixels));
    auto& renderer = TextRenderer::Instance();
    const auto layout = renderer.Lay(text, pixelSize, fontStyle, 0.0f, lineSpacing);
    const Vector2 at = context.WorldToPixel(transform()->position());
    const int a = static_cast<int>(anchor);
    // Anchors count in rows of three: value 5 is column 2, row 1, so the block moves left by its
    // full width and up by half its height.
    const float left = at.x - layout.size.x * 0.5f * static_cast<float>(a % 3);
    const float top = at.y - layout.size.y * 0.5f * static_cast<float>(a / 3);
    const TextAnchor lines = alignment == TextAlignment::Left     ? TextAnchor::UpperLeft
                             : alignment == TextAlignment::Center ? TextAnchor::UpperCenter
                                                                  : TextAnchor::UpperRight;
    renderer.Draw(context.target, context.clip, layout, pixelSize, fontStyle, left, top, left + layout.size.x,
                  top + layout.size.y, lines, color);
}

}  // namespace engine
