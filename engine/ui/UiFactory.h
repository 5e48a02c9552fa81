#pragma once
// Short-hands for scene builders that lay out screens in code: a screen canvas with its scaler and
// raycaster (and the scene's event system), rectangles by anchors, images, labels and buttons.
// Positions and sizes are in reference pixels of the 360x640 canvas.
#include <string>

#include "engine/ui/Ui.h"

namespace engine {

class UiFactory {
public:
    // A screen-space canvas; makes the scene's EventSystem when there is none.
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
    // A rectangle anchored at `anchor` of its parent (both anchors the same, pivot there too),
    // offset by `position`, of `size`.
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                   Vector2 size);
    // A rectangle filling its parent, inset by `inset` pixels on every side.
    static RectTransform* MakeFill(const std::string& name, Transform* parent, float inset = 0);
    static Image* MakeImage(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                            Vector2 size, Color color, Image::Shape shape = Image::Shape::Rectangle);
    static Text* MakeText(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                          Vector2 size, const std::string& text, int fontSize, Color color,
                          TextAnchor alignment = TextAnchor::MiddleCenter);
    // A rounded button with a centred label as its child "Text".
    static Button* MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                              Vector2 size, const std::string& label, Color color, Color labelColor,
                              int fontSize = 20);
};

}  // namespace engine
