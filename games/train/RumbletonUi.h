#pragma once
// The train game's screen pieces: landscape canvases laid out for 640x360, buttons in the game's
// colours, and sliders with a visible track, fill and handle.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class Canvas;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Rumbleton {

struct RumbletonUi {
    static const engine::Color kAccent;
    static const engine::Color kPanel;
    static const engine::Color kText;

    // A screen canvas whose reference layout is 640x360.
    static engine::Canvas* Canvas(const std::string& name, int sortingOrder);
    static engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size, const std::string& label,
                                  engine::Color color = kAccent, int fontSize = 18);
    static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, const std::string& text,
                               int fontSize);
    // A 0..1 slider the pointer drags, with a dark track and a coloured fill.
    static engine::Slider* Slider(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size, engine::Color fill);
};

}  // namespace Rumbleton
