#pragma once
// App-wide settings and requests the game code makes of the device: frame-rate target, data path,
// quitting, opening links, and the screen's size and orientation.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static bool isHeadless();
    static void SetHeadless(bool headless);
    // Asks the runner to stop after this frame.
    static void Quit();
    static bool quitRequested();
    // Opens a link with the desktop's opener (the URL is passed as one argument, never through a
    // shell); headless runs only record it.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& openedUrls();
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    static void Reset();
};

class Screen {
public:
    // Logical size of the game screen in pixels (portrait 360x640 unless turned).
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // Called when the game changes the orientation (the window turns).
    static void SetOrientationListener(std::function<void(ScreenOrientation)> listener);
    static float dpi() { return 160.0f; }
    static void Reset();
};

}  // namespace engine
