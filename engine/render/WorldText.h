#pragma once
// WorldText: text in the world at its object's position, sized in world units and drawn by the
// cameras with the sprites. One font-size step is a tenth of a world unit at character size 1.
// The text stays upright: object rotations do not turn it.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderComponent.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class WorldText : public RenderComponent {
public:
    // The size used when fontSize is 0.
    static constexpr int kDefaultFontSize = 13;

    std::string text;
    int fontSize = 0;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    // Where the object's position sits on the text block.
    TextAnchor anchor = TextAnchor::UpperLeft;
    // How lines line up inside the block.
    TextAlignment alignment = TextAlignment::Left;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white;

    // Height of one font size step in world units (object scale included).
    float worldFontHeight() const;
    void Draw(const DrawContext& context) override;
    void AddDrawState(FrameHash& hash) const override;

    std::string TypeName() const override { return "TextMesh"; }
};

}  // namespace engine
