#pragma once
// Where things are drawn, in screen pixels (origin bottom left, y up), for checks of a screen's layout.
#include "engine/core/Rect.h"

namespace engine {
class SceneObject;
class WorldText;
}  // namespace engine

namespace testing_support {

// The rectangle a UI object covers on a screen-space canvas.
engine::Rect ScreenRect(const engine::SceneObject& object);
// The block a world text is drawn in by the main (orthographic) camera.
engine::Rect ScreenRect(const engine::WorldText& text);

}  // namespace testing_support
