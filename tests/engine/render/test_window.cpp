// The window smoke test: under a virtual X display the window opens, draws frames, and a scripted
// shot of it shows the scene. The test re-runs this binary under xvfb-run for the window part.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace render_test;

namespace {

// Set for the child run: the folder the window run writes its shot into.
constexpr const char* kChildFolder = "GAMEHUB_WINDOW_SMOKE_DIR";

std::string SelfPath() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Pushes window events as a person would cause them and records what reaches the game's input.
class InputProbe : public Component {
public:
    static inline Vector3 pressedAt{-1, -1, -1};
    static inline bool spaceDown = false;
    static inline bool releasedOnFocusLoss = false;
    // The window's own surface at its middle, as last shown (the red box).
    static inline SDL_Color shownMiddle{0, 0, 0, 0};

    void OnFrame() override {
        ++frame_;
        if (Input::GetMouseButtonDown(0) && pressedAt.x < 0) pressedAt = Input::mousePosition();
        if (Input::GetKeyDown(KeyCode::Space)) spaceDown = true;
        if (frame_ == 3) PushClickAndKey();
        if (frame_ == 6) Push(Button(SDL_MOUSEBUTTONDOWN, 10, 10));
        if (frame_ == 8) PushFocusLoss();
        if (frame_ == 10) releasedOnFocusLoss = !Input::GetMouseButton(0);
        if (frame_ == 11) ReadShownMiddle();
        // The box moves for five frames; the rest of the run the scene stands still.
        if (frame_ >= 12 && frame_ < 17)
            if (SceneObject* box = SceneObject::Find("Box"))
                box->transform()->Translate(Vector3(0.01f, 0, 0));
    }

private:
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    void PushClickAndKey() {
        // A quarter down the window from the top: three quarters up the logical screen.
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(1), &w, &h);
        Push(Button(SDL_MOUSEBUTTONDOWN, w / 2, h / 4));
        Push(Button(SDL_MOUSEBUTTONUP, w / 2, h / 4));
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_SPACE;
        Push(key);
    }
    void PushFocusLoss() {
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        Push(focus);
    }
    static void ReadShownMiddle() {
        SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(1));
        if (!surface || SDL_LockSurface(surface) != 0) return;
        const int bytes = surface->format->BytesPerPixel;
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (surface->h / 2) * surface->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + (surface->w / 2) * bytes, static_cast<std::size_t>(bytes));
        SDL_GetRGB(pixel, surface->format, &shownMiddle.r, &shownMiddle.g, &shownMiddle.b);
        SDL_UnlockSurface(surface);
    }
    int frame_ = 0;
};

void BuildSmokeScene() {
    MakeCamera(5.0f, Color(0.2f, 0.3f, 0.5f));
    MakeBox("Box", {0, 0, 0}, {2, 2}, Color::red);
    SceneObject::Create("Probe")->AddComponent<InputProbe>();
}

TEST(WindowSmoke, OpensDrawsAndTakesAShotUnderXvfb) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed; the window smoke test needs it";
    testing_support::TempFolder folder;
    const std::string self = SelfPath();
    ASSERT_FALSE(self.empty());
    // The X and GL client libraries keep allocations to the end of the process; the sanitizer build
    // would report them as leaks of the child.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanOptions = std::string(asan ? asan : "") + ":detect_leaks=0";
    const std::string command = "ASAN_OPTIONS='" + asanOptions + "' " + kChildFolder + "='" + folder.path().string() +
                                "' xvfb-run -a -s '-screen 0 1024x768x24' '" + self +
                                "' --gtest_filter=WindowSmokeChild.* > '" + (folder.path() / "child.log").string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream logFile(folder.path() / "child.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    const Image shot = LoadPng((folder.path() / "window.png").string());
    ASSERT_EQ(shot.width, 360) << log;
    ASSERT_EQ(shot.height, 640);
    EXPECT_TRUE(Near(shot.At(180, 320), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(shot.At(10, 10), Color32(51, 77, 128, 255)));
}

TEST(WindowSmokeChild, RunsTheWindow) {
    const char* folder = std::getenv(kChildFolder);
    if (!folder) GTEST_SKIP() << "runs only inside the window smoke test";
    const std::string script = std::string(folder) + "/shot.json";
    std::ofstream(script) << "{\"at\":0.1,\"shot\":\"window\"}\n";
    testing_support::TempFolder data;
    AppOptions options;
    options.frames = 20;
    options.script = script;
    options.screenshotDir = folder;
    options.dataDir = data.path().string();
    const int status = RunWindowed(options, [](const AppOptions& o) {
        Renderer::Install(o);
        Scenes::Register(0, "WindowSmoke", BuildSmokeScene);
    });
    EXPECT_EQ(status, 0);
    // Drawn when something changed (the first frame, the five moving ones), not for every frame.
    EXPECT_GE(Renderer::framesDrawn(), 6);
    EXPECT_LE(Renderer::framesDrawn(), 8);
    EXPECT_NEAR(InputProbe::pressedAt.x, 180.0f, 1.0f);
    EXPECT_NEAR(InputProbe::pressedAt.y, 480.0f, 1.0f);
    EXPECT_TRUE(InputProbe::spaceDown);
    EXPECT_TRUE(InputProbe::releasedOnFocusLoss);
    // What the window shows is the frame: the red box in the middle of the window's surface.
    EXPECT_GT(InputProbe::shownMiddle.r, 200);
    EXPECT_LT(InputProbe::shownMiddle.g, 60);
    EXPECT_LT(InputProbe::shownMiddle.b, 60);
}

TEST(WindowWithoutDisplay, IsAClearErrorNotACrash) {
    if (std::getenv(kChildFolder)) GTEST_SKIP() << "the child run has a display";
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    // X11 only, and no X server named: the window cannot open on any machine.
    ::unsetenv("DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    LogCapture log;
    const int status = RunWindowed(AppOptions{}, [](const AppOptions&) {});
    ::unsetenv("SDL_VIDEODRIVER");
    if (display) ::setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_EQ(status, 1);
    ASSERT_FALSE(log.texts(LogLevel::Error).empty());
    EXPECT_EQ(log.texts(LogLevel::Error).back().rfind("Cannot open a window", 0), 0u);
}

}  // namespace
