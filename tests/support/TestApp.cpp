/*
 * Drives the engine in-process so a test decides when each frame runs. Input calls queue events
 * through engine::Input, and stepping the app lets it act on them; the gesture helpers feed and
 * step by themselves, while the raw pointer, key, mouse and wheel calls leave stepping to the
 * test. Public positions count y from the top and are flipped to the engine's y-up pixels here.
 * App, input and world are reached through static calls, so instances share them.
 */
#include "tests/support/TestApp.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/runner/Script.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenQuad.h"
#include "main/Setup.h"

namespace testing_support {
namespace {
std::atomic<int> folderCounter{0};
}

TempFolder::TempFolder() {
    // The process id separates test programs running at once, the counter separates folders within
    // one process.
    path_ = std::filesystem::temp_directory_path() /
            ("gamehub-test-" + std::to_string(::getpid()) + "-" + std::to_string(folderCounter++));
    // A folder left by an earlier process with the same id would otherwise leak its files into
    // this test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

BareEngine::BareEngine() { engine::Frame::ResetWorld(); }
BareEngine::~BareEngine() { engine::Frame::ResetWorld(); }
void BareEngine::Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(engine::App::kHeadlessFrame);
}
// Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1, 0.005 s gives none.
void BareEngine::Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

TestApp::TestApp() : TestApp(Settings{}) {}

TestApp::TestApp(Settings settings) {
    if (settings.dataDir.empty()) {
        ownedFolder_ = std::make_unique<TempFolder>();
        dataDir_ = ownedFolder_->path();
    } else {
        dataDir_ = settings.dataDir;
    }
    Start(std::move(settings));
}

// Members are destroyed after this body, so the log capture and an owned data folder outlive the
// shutdown.
TestApp::~TestApp() { engine::App::Shutdown(); engine::Frame::ResetWorld(); }

void TestApp::Start(Settings settings) {
    settings_ = std::move(settings);
    settings_.options.headless = true;
    settings_.options.dataDir = dataDir_.string();
    // The default is stored in settings_, so a plain Restart() installs the same app.
    if (!settings_.install) settings_.install = gamehub::InstallApp;
    // Each start replaces the capture, so a reference taken from log() does not survive a restart.
    log_ = std::make_unique<engine::LogCapture>();
    engine::App::Start(settings_.options, settings_.install);
}

void TestApp::Restart() { Restart(settings_); }

void TestApp::Restart(Settings settings) {
    engine::App::Shutdown();
    // Overrides any folder the caller set; an owned temporary folder stays alive across the
    // restart.
    settings.dataDir = dataDir_;
    Start(std::move(settings));
}

void TestApp::Frames(int count) {
    for (int i = 0; i < count; ++i) engine::App::Step();
}

void TestApp::Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

bool TestApp::Until(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before each step and once after the last: 10 s means up to 600 steps
    // and 601 tests, 0 s one test and no step.
    const int limit = static_cast<int>(maxSeconds * 60.0f + 0.5f);
    for (int i = 0; i < limit; ++i) {
        if (condition()) return true;
        engine::App::Step();
    }
    return condition();
}

void TestApp::Tap(float x, float y) {
    const engine::Vector2 p(x, static_cast<float>(engine::Screen::height()) - y);
    engine::Input::FeedPointerMove(0, p);
    engine::Input::FeedPointerDown(0, p);
    // Without this step, press and release would fall into the same frame.
    engine::App::Step();
    engine::Input::FeedPointerUp(0, p);
    engine::App::Step();
}

void TestApp::Drag(float x0, float y0, float x1, float y1, float seconds) {
    const float height = static_cast<float>(engine::Screen::height());
    const engine::Vector2 from(x0, height - y0);
    const engine::Vector2 to(x1, height - y1);
    engine::Input::FeedPointerMove(0, from);
    engine::Input::FeedPointerDown(0, from);
    engine::App::Step();
    // At least one step, which avoids dividing by zero and still reaches the end point. The
    // default 0.5 s makes 30 moves, 32 frames with press and release.
    const int steps = std::max(1, static_cast<int>(seconds * 60.0f));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::Input::FeedPointerMove(0, from + (to - from) * t);
        engine::App::Step();
    }
    engine::Input::FeedPointerUp(0, to);
    engine::App::Step();
}

bool TestApp::Press(std::string_view objectName) {
    const bool pressed = engine::ScriptHandlers::Press(objectName);
    // Steps even when nothing was pressed, so a failed press still advances a frame.
    engine::App::Step();
    return pressed;
}

bool TestApp::TapOn(std::string_view objectName) {
    engine::SceneObject* target = engine::SceneObject::Find(objectName);
    const auto* rect = target ? dynamic_cast<const engine::RectTransform*>(target->transform()) : nullptr;
    if (rect == nullptr) return false;
    const engine::Vector2 centre = engine::ScreenQuad::Of(*rect).center();
    // Tap flips y again, so the centre is first turned into top-left coordinates.
    Tap(centre.x, static_cast<float>(engine::Screen::height()) - centre.y);
    return true;
}

void TestApp::Key(engine::KeyCode key, bool down) { engine::Input::FeedKey(key, down); }

void TestApp::MouseButton(int button, bool down) { engine::Input::FeedMouseButton(button, down); }
void TestApp::MouseMotion(float dx, float dy) { engine::Input::FeedMouseMotion(engine::Vector2(dx, dy)); }
void TestApp::Wheel(float dy) { engine::Input::FeedWheel(engine::Vector2(0, dy)); }

namespace {
engine::Vector2 ScreenPoint(float x, float y) { return {x, static_cast<float>(engine::Screen::height()) - y}; }
}  // namespace

// Moves the pointer to the spot before pressing, without stepping, so several fingers can go down
// in one frame.
void TestApp::PointerDown(int id, float x, float y) {
    engine::Input::FeedPointerMove(id, ScreenPoint(x, y));
    engine::Input::FeedPointerDown(id, ScreenPoint(x, y));
}
void TestApp::PointerMove(int id, float x, float y) { engine::Input::FeedPointerMove(id, ScreenPoint(x, y)); }
void TestApp::PointerUp(int id, float x, float y) { engine::Input::FeedPointerUp(id, ScreenPoint(x, y)); }

engine::SceneObject* TestApp::Find(std::string_view name) const { return engine::SceneObject::Find(name); }

}  // namespace testing_support
