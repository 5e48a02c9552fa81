#pragma once
// In-process harness for tests: a fresh app per test (temporary data folder, fixed clock if asked),
// scripted input, frame stepping and log capture.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runner/App.h"
#include "engine/runner/Options.h"

namespace testing_support {

// A unique empty folder under the system temp dir, removed when the owner goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A bare engine for tests of engine rules: a reset world with no modules and no scenes, stepped
// frame by frame in headless 1/60 s frames.
class BareEngine {
public:
    BareEngine();
    ~BareEngine();
    void Frames(int count = 1);
    void Seconds(float seconds);
};

class TestApp {
public:
    struct Settings {
        engine::AppOptions options;
        // Installs modules and scenes; defaults to the whole app.
        engine::App::Installer install;
        // Keep the data folder of an earlier run (a restart); empty for a fresh one.
        std::filesystem::path dataDir;
    };

    TestApp();
    explicit TestApp(Settings settings);
    ~TestApp();

    // Stops the run and starts it again on the same data folder (a player relaunching the app).
    void Restart();
    void Restart(Settings settings);

    void Frames(int count = 1);
    void Seconds(float seconds);
    // Steps until `condition` holds or `maxSeconds` of frames passed; true if it held.
    bool Until(const std::function<bool()>& condition, float maxSeconds = 10);

    // A tap at logical screen pixels (origin top left), pressed this frame and released the next.
    void Tap(float x, float y);
    // A finger pressed at (x0, y0), moved in a straight line to (x1, y1) over `seconds` of frames and
    // lifted there (logical screen pixels, origin top left).
    void Drag(float x0, float y0, float x1, float y1, float seconds = 0.5f);
    // Clicks the UI button on the object of that name.
    bool Press(std::string_view objectName);
    // A finger's tap at the middle of the named UI object as it stands on screen (it goes through the
    // pointer events, unlike Press); false when no active UI object has that name.
    bool TapOn(std::string_view objectName);
    void Key(engine::KeyCode key, bool down);
    // Mouse button 1 (right) or 2 (middle), fed for the next frame.
    void MouseButton(int button, bool down);
    // The mouse's own motion in logical pixels (y up) and the wheel, fed for the next frame.
    void MouseMotion(float dx, float dy);
    void Wheel(float dy);
    // Pointer `id` at logical screen pixels (origin top left), fed for the next frame.
    void PointerDown(int id, float x, float y);
    void PointerMove(int id, float x, float y);
    void PointerUp(int id, float x, float y);

    engine::SceneObject* Find(std::string_view name) const;
    const engine::LogCapture& log() const { return *log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    void Start(Settings settings);

    std::unique_ptr<TempFolder> ownedFolder_;
    std::filesystem::path dataDir_;
    Settings settings_;
    std::unique_ptr<engine::LogCapture> log_;
};

}  // namespace testing_support
