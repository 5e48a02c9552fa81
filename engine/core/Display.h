#pragma once
// The display the game window sits on: the window sizes it offers, the size in use and whether the
// window fills the screen. Games ask for a size here; the desktop window applies the request at its
// next frame and a headless run only keeps it.
#include <string>
#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

class Display {
  public:
    // The sizes on offer, smallest first; the window fills them from the display's modes.
    static const std::vector<Resolution>& resolutions();
    static void SetResolutions(std::vector<Resolution> sizes);
    // The window's size in pixels now.
    static Resolution currentResolution();
    static bool fullScreen();
    // Asks for a window size; sizes of 0 or less are refused with an error line.
    static void SetResolution(int width, int height, bool fullScreen);
    // Counts the requests, so the window sees a new one.
    static int requests();
    // The window tells the size it really has (a drag of its border, a refused request).
    static void NoteCurrent(Resolution size, bool fullScreen);
    static void Reset();
};

}  // namespace engine
