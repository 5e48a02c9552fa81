#pragma once
// What the ad service stand-in puts on the screen: a full-screen "Advertisement" page while an ad
// shows (its close or skip button works off the raw touches, since the game's input is swallowed)
// and a strip where a displayed banner sits. Drawn through the renderer's screen overlays.
#include "engine/core/Rect.h"

namespace engine {

class Painter;

class AdOverlay {
  public:
    // Registers the drawing with the renderer for this app run.
    static void Install();
    // Presses on the ad's button (the service's dispatch calls it).
    static void HandleInput();
    static void Paint(Painter& painter);

    // Layout in logical screen pixels, origin bottom left.
    static Rect ButtonRect();
    static Rect BannerRect();

    // Height of the strip a banner occupies at the top or bottom edge; screens keep their controls
    // out of it.
    static constexpr float kBannerHeight = 50.0f;
};

}  // namespace engine
