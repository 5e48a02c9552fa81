#pragma once
// One app run: start-up (fresh statics, data folder, preference store, resources, modules, start-up
// hooks, the first scene), frames, and shut-down. The executable, the tests and the benchmarks all
// drive the app through this class.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runner/Options.h"
#include "engine/runner/Script.h"

namespace engine {

class App {
public:
    // Installs the modules' frame hooks and the scene table; called once per run, after the reset.
    using Installer = std::function<void(const AppOptions&)>;

    // Headless frames are exactly this long in unscaled time.
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;

    static bool Start(const AppOptions& options, const Installer& install);
    static void Step(float unscaledDelta = kHeadlessFrame);
    static void Shutdown();
    static bool running();

    // Runs headless until the options' frames or seconds are reached, the script quits or the app
    // asks to quit. Returns the process exit status.
    static int RunHeadless(const AppOptions& options, const Installer& install);

    // The script being played, if any.
    static ScriptPlayer* script();
    static void SetScript(std::optional<ScriptPlayer> player);
};

}  // namespace engine
