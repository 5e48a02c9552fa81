#pragma once
// What the social platform stand-in puts on the screen: a full-screen notice naming the screen
// ("Leaderboards" or "Achievements"), what this run reported, and a CLOSE button that works off the
// raw touches, since the game's input is swallowed. Drawn through the renderer's screen overlays.
#include "engine/core/Rect.h"

namespace engine {

class Painter;

class SocialOverlay {
  public:
    // Registers the drawing with the renderer for this app run.
    static void Install();
    // Presses on the CLOSE button (the platform's dispatch calls it).
    static void HandleInput();
    static void Paint(Painter& painter);

    // Layout in logical screen pixels, origin bottom left.
    static Rect ButtonRect();
};

}  // namespace engine
