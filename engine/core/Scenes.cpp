/*
 * Keeps a table of scene builders and swaps the active scene by running one of them. Load requests
 * only fill a single pending slot; ProcessPendingLoad later empties it and calls Build, while
 * LoadSceneNow goes to Build directly. Build clears the old scene's objects, makes the new scene
 * current, runs the builder and then tells the listeners. The table, the start-up hooks and the
 * load state are separate function-local statics, and ResetState touches only the last.
 */
#include "engine/core/Scenes.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    Scenes::Builder builder;
};

struct Pending {
    int buildIndex;
    // Null for a plain LoadScene, which then has no progress to report and no activation to wait
    // for.
    std::shared_ptr<SceneLoad> operation;
};

struct SceneState {
    Scene active;
    // Counting from 1 keeps handle 0 for the default Scene, meaning none was built yet.
    int nextHandle = 1;
    std::optional<Pending> pending;
    std::vector<std::pair<int, std::function<void(const Scene&, LoadMode)>>> loaded;
    int nextToken = 1;
};

// Built on first use, so registrations from other static initialisers work in whatever order they
// run. The map's key order also gives SceneNames its order.
std::map<int, Entry>& Table() {
    static std::map<int, Entry> table;
    return table;
}

std::vector<std::pair<std::string, std::function<void()>>>& StartupHooks() {
    static std::vector<std::pair<std::string, std::function<void()>>> hooks;
    return hooks;
}

SceneState& S() {
    static SceneState state;
    return state;
}

[[maybe_unused]] const bool registered = Statics::Register(&S(), [] { Scenes::ResetState(); });

std::optional<int> IndexOf(std::string_view name) {
    // If two entries share a name, the one with the lowest build index is found.
    for (const auto& [index, entry] : Table())
        if (entry.name == name) return index;
    return std::nullopt;
}

void LogUnknown(const std::string& what) {
    Log::Error("Scene '" + what +
                    "' couldn't be loaded because it is not in the scene table.");
}

bool Build(int buildIndex) {
    auto it = Table().find(buildIndex);
    // Checked before anything is destroyed, so an unknown index leaves the current scene as it
    // was.
    if (it == Table().end()) {
        LogUnknown(std::to_string(buildIndex));
        return false;
    }
    auto& s = S();
    World::DestroySceneObjects();
    s.active = Scene{s.nextHandle++, buildIndex, it->second.name};
    // Set before the builder runs, so that the objects it creates fall under the new scene's
    // handle.
    World::SetCurrentSceneHandle(s.active.handle);
    {
        // The inner braces close the scope before the listeners run, so they meet objects that
        // have already woken.
        BuildScope scope;
        it->second.builder();
    }
    // Iterating over a copy lets a listener add or remove listeners; such changes count from the
    // next load.
    const auto listeners = s.loaded;
    for (const auto& [token, listener] : listeners) listener(s.active, LoadMode::Single);
    return true;
}

}  // namespace

void Scenes::Register(int buildIndex, std::string name, Builder builder) {
    // Registering an index again replaces its entry.
    Table()[buildIndex] = Entry{std::move(name), std::move(builder)};
}

void Scenes::ClearTable() { Table().clear(); }

bool Scenes::HasScene(int buildIndex) { return Table().count(buildIndex) > 0; }
bool Scenes::HasScene(std::string_view name) { return IndexOf(name).has_value(); }
std::string Scenes::NameOf(int buildIndex) {
    const auto it = Table().find(buildIndex);
    return it == Table().end() ? std::string() : it->second.name;
}

std::vector<std::string> Scenes::SceneNames() {
    std::vector<std::string> names;
    for (const auto& [index, entry] : Table()) names.push_back(entry.name);
    return names;
}

int Scenes::sceneCount() {
    // One past the highest index, gaps included: entries at 0 and 3 give 4.
    return Table().empty() ? 0 : Table().rbegin()->first + 1;
}

void Scenes::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        LogUnknown(std::to_string(buildIndex));
        return;
    }
    // There is one slot, so the last request before processing wins, whether plain or
    // asynchronous.
    S().pending = Pending{buildIndex, nullptr};
}

void Scenes::LoadScene(std::string_view name) {
    const auto index = IndexOf(name);
    if (!index) {
        LogUnknown(std::string(name));
        return;
    }
    S().pending = Pending{*index, nullptr};
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex) {
    auto operation = std::make_shared<SceneLoad>();
    if (!HasScene(buildIndex)) {
        LogUnknown(std::to_string(buildIndex));
        return nullptr;
    }
    // Remembered so that activation can't happen in the frame of the request.
    operation->requestedFrame = Time::frameCount();
    S().pending = Pending{buildIndex, operation};
    return operation;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    const auto index = IndexOf(name);
    if (!index) {
        LogUnknown(std::string(name));
        return nullptr;
    }
    return LoadAsync(*index);
}

Scene Scenes::GetActiveScene() { return S().active; }

int Scenes::AddSceneLoaded(std::function<void(const Scene&, LoadMode)> listener) {
    auto& s = S();
    s.loaded.emplace_back(s.nextToken, std::move(listener));
    // Returns the token just stored, then advances the counter for the next listener.
    return s.nextToken++;
}

void Scenes::RemoveSceneLoaded(int token) {
    std::erase_if(S().loaded, [&](const auto& entry) { return entry.first == token; });
}

void Scenes::ProcessPendingLoad() {
    auto& s = S();
    if (!s.pending) return;
    // This copy keeps the operation reachable after the pending slot is cleared below.
    auto operation = s.pending->operation;
    if (operation) {
        // The load itself takes the frame it was asked in; activation comes at a later frame's end.
        if (operation->progress_ < 0.9f) {
            operation->progress_ = 0.9f;
            return;
        }
        // Asked for in frame 10, the first pass sets 0.9 and the pass in frame 11 may activate.
        // While it waits, the request stays in the slot and is tested again on each call.
        if (!operation->allowSceneActivation || Time::frameCount() <= operation->requestedFrame) return;
    }
    const int index = s.pending->buildIndex;
    // Cleared before Build, so a load requested by the builder or a listener stays queued for a
    // later call.
    s.pending.reset();
    Build(index);
    if (operation) {
        operation->progress_ = 1.0f;
        operation->isDone_ = true;
    }
}

bool Scenes::LoadSceneNow(int buildIndex) {
    // An immediate load drops any queued one. The overload by name returns before this point when
    // the name is unknown, and so keeps the queue.
    S().pending.reset();
    return Build(buildIndex);
}

bool Scenes::LoadSceneNow(std::string_view name) {
    const auto index = IndexOf(name);
    if (!index) {
        LogUnknown(std::string(name));
        return false;
    }
    return LoadSceneNow(*index);
}

bool Scenes::HasPendingLoad() { return S().pending.has_value(); }

void Scenes::AddStartupHook(std::string name, std::function<void()> hook) {
    for (auto& [existing, fn] : StartupHooks())
        if (existing == name) {
            // A repeated name swaps the function but keeps its place in the running order.
            fn = std::move(hook);
            return;
        }
    StartupHooks().emplace_back(std::move(name), std::move(hook));
}

void Scenes::RunStartupHooks() {
    // The copy allows a hook to add others while running. The list isn't emptied, so running once
    // depends on a single call.
    const auto hooks = StartupHooks();
    for (const auto& [name, hook] : hooks) hook();
}

void Scenes::ResetState() {
    // The handle and token counters are left to run on, so an old token can't match a listener
    // added after the reset.
    auto& s = S();
    s.active = Scene{};
    s.pending.reset();
    s.loaded.clear();
}

}  // namespace engine
