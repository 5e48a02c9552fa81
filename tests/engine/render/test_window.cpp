// The window smoke test: under a virtual X display the window opens, draws frames, and a scripted
// shot of it shows the scene. The test re-runs this binary under xvfb-run for the window part.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/SceneManager.h"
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

void BuildSmokeScene() {
    MakeCamera(5.0f, Color(0.2f, 0.3f, 0.5f));
    MakeBox("Box", {0, 0, 0}, {2, 2}, Color::red);
}

TEST(WindowSmoke, OpensDrawsAndTakesAShotUnderXvfb) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed; the window smoke test needs it";
    testing_support::TempFolder folder;
    const std::string self = SelfPath();
    ASSERT_FALSE(self.empty());
    const std::string command = std::string(kChildFolder) + "='" + folder.path().string() +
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
        SceneManager::Register(0, "WindowSmoke", BuildSmokeScene);
    });
    EXPECT_EQ(status, 0);
    EXPECT_GE(Renderer::framesDrawn(), 20);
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
