#pragma once
// The UI module's place in the frame: in the UI event step it lays out the canvases and routes
// this frame's pointers (and scripted presses); when a frame is drawn it paints the canvases over
// the game. Install() is called at every app start.
#include <string_view>

namespace engine {

class Painter;

class UiModule {
  public:
    static void Install();
    // The frame's UI event step.
    static void Step();
    // Lays out and paints every canvas.
    static void Draw(Painter& painter);
    // Queues a click on the active object of that name that takes clicks (a scripted press);
    // logs and returns false when there is none or its control is not interactable.
    static bool PressByName(std::string_view name);
    // Sizes screen-space canvases to the screen and runs the layout groups.
    static void Layout();
};

}  // namespace engine
