/*
 * Keeps the app's and the screen's settings in two process-wide records behind static methods.
 * Most setters just store a value; OpenURL and SetOrientation also call a handler when one is set.
 * Both records register a reset with Statics. Each reset restores the defaults except for one
 * value that has to survive it: the headless flag for the app, the orientation listener for the
 * screen.
 */
#include "engine/core/Application.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

struct AppState {
    int targetFrameRate = -1;
    std::string persistentDataPath;
    bool headless = true;
    bool quit = false;
    std::vector<std::string> openedUrls;
    std::function<void(const std::string&)> opener;
};

struct ScreenState {
    int width = 360;
    int height = 640;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::function<void(ScreenOrientation)> listener;
};

AppState app;
ScreenState screen;
// Initialising these two constants is what registers the resets; their values are not used.
[[maybe_unused]] const bool registeredApp = Statics::Register(&app, [] { Application::Reset(); });
[[maybe_unused]] const bool registeredScreen = Statics::Register(&screen, [] { Screen::Reset(); });

bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

}  // namespace

int Application::targetFrameRate() { return app.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { app.targetFrameRate = fps; }
const std::string& Application::persistentDataPath() { return app.persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { app.persistentDataPath = std::move(path); }
bool Application::isHeadless() { return app.headless; }
void Application::SetHeadless(bool headless) { app.headless = headless; }
void Application::Quit() { app.quit = true; }
bool Application::quitRequested() { return app.quit; }

void Application::OpenURL(std::string_view url) {
    // Recorded before the opener is looked at, so the list also holds links that nothing opened.
    app.openedUrls.emplace_back(url);
    if (app.opener) app.opener(std::string(url));
}

const std::vector<std::string>& Application::openedUrls() { return app.openedUrls; }
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { app.opener = std::move(opener); }

void Application::Reset() {
    const bool headless = app.headless;
    // Besides the settings, this drops the URL opener, the recorded links and a pending quit
    // request.
    app = AppState{};
    app.headless = headless;
}

int Screen::width() { return screen.width; }
int Screen::height() { return screen.height; }
void Screen::SetSize(int width, int height) {
    screen.width = width;
    screen.height = height;
}
ScreenOrientation Screen::orientation() { return screen.orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (orientation == screen.orientation) return;
    // Sides swap when the turn crosses between portrait and landscape: Portrait at 360x640 becomes
    // 640x360 in LandscapeLeft, and going on to LandscapeRight keeps that. AutoRotation names no
    // direction, so choosing it leaves the size alone.
    const bool turn = IsLandscape(orientation) != IsLandscape(screen.orientation) &&
                      orientation != ScreenOrientation::AutoRotation;
    screen.orientation = orientation;
    if (turn) std::swap(screen.width, screen.height);
    // Called last, so a listener that reads width() and height() sees the new size.
    if (screen.listener) screen.listener(orientation);
}

void Screen::SetOrientationListener(std::function<void(ScreenOrientation)> listener) {
    screen.listener = std::move(listener);
}

void Screen::Reset() {
    auto listener = std::move(screen.listener);
    screen = ScreenState{};
    screen.listener = std::move(listener);
}

}  // namespace engine
