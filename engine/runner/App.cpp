#include "engine/runner/App.h"

#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/runner/DesktopLinks.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"

namespace engine {
namespace {

struct RunState {
    bool running = false;
    std::optional<ScriptPlayer> script;
};

RunState run;

bool LoadFirstScene(const AppOptions& options) {
    if (!options.scene) return Scenes::LoadSceneNow(0);
    int index = 0;
    const std::string& s = *options.scene;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), index);
    if (result.ec == std::errc() && result.ptr == s.data() + s.size()) return Scenes::LoadSceneNow(index);
    return Scenes::LoadSceneNow(s);
}

}  // namespace

bool App::Start(const AppOptions& options, const Installer& install) {
    if (run.running) Shutdown();
    Frame::ResetWorld();
    run.script.reset();
    if (options.script) {
        // A script with a line that does not parse is refused whole, so a broken test cannot pass.
        ParsedScript parsed = LoadScriptFile(*options.script);
        if (!parsed.errors.empty()) {
            for (const auto& error : parsed.errors) Log::Error("Script " + *options.script + " " + error);
            return false;
        }
        run.script.emplace(std::move(parsed.actions));
    }

    Application::SetHeadless(options.headless);
    // Headless runs only record the links they are asked to open.
    if (!options.headless) Application::SetUrlOpener([](const std::string& url) { OpenWithDesktop(url); });
    if (options.seed) Random::InitState(*options.seed);
    if (options.now) {
        if (auto moment = Clock::ParseIso8601(*options.now)) Clock::FixAt(*moment);
    }
    if (options.dataDir) {
        // A folder the player named is used or refused, never silently replaced.
        DataFolder::Set(*options.dataDir);
        std::string why;
        if (!DataFolder::CheckChosen(why)) {
            Log::Error("Cannot use the data folder " + *options.dataDir + ": " + why);
            return false;
        }
    }
    const auto folder = DataFolder::Path();
    Application::SetPersistentDataPath(folder.string());
    Prefs::Open(folder);
    if (options.resources) Resources::SetRoot(*options.resources);

    // Input is sampled first in every frame: the script feeds its due actions, then the fed events
    // become this frame's state.
    Frame::AddHook(FrameHook::Input, [] {
        if (run.script) run.script->Feed(Time::unscaledTimeAsDouble());
        Input::BeginFrame();
    }, -100);
    // After the components' physics step: the presses held over for it are spent.
    Frame::AddHook(FrameHook::PhysicsStep, [] { Input::EndPhysicsStep(); }, 100);
    Frame::AddHook(FrameHook::EndOfFrame, [] {
        if (Prefs::HasPendingChanges()) Prefs::Flush();
    }, 100);
    Frame::AddPauseHook([](bool paused) {
        if (paused) Prefs::Flush();
    });

    if (install) install(options);

    run.running = true;
    Scenes::RunStartupHooks();
    if (!LoadFirstScene(options)) {
        Log::Error("The first scene could not be loaded");
        return false;
    }
    return true;
}

void App::Step(float unscaledDelta) {
    if (!run.running) return;
    Frame::Run(unscaledDelta);
}

void App::Shutdown() {
    if (!run.running) return;
    run.running = false;
    World::BroadcastApplicationQuit();
    Frame::RunAppEndHooks();
    Prefs::Flush();
    World::DestroyAll();
    Prefs::Close();
    run.script.reset();
}

bool App::running() { return run.running; }

int App::RunHeadless(const AppOptions& options, const Installer& install) {
    if (!Start(options, install)) {
        Shutdown();
        return 1;
    }
    long frames = 0;
    long limit = -1;
    if (options.frames) limit = *options.frames;
    if (options.seconds) limit = static_cast<long>(*options.seconds * 60.0 + 0.5);
    // Without a limit a headless run plays its script to the end, or one simulated minute.
    if (limit < 0 && !run.script) limit = 60 * 60;
    while (limit < 0 || frames < limit) {
        Step(kHeadlessFrame);
        ++frames;
        if (Application::quitRequested()) break;
        if (run.script && run.script->quitRequested()) break;
        if (limit < 0 && run.script && run.script->finished()) break;
    }
    Shutdown();
    return 0;
}

ScriptPlayer* App::script() { return run.script ? &*run.script : nullptr; }
void App::SetScript(std::optional<ScriptPlayer> player) { run.script = std::move(player); }

}  // namespace engine
