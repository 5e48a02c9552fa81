/*
 * Runs one frame as a fixed sequence over the world, the schedulers and the hooks that other
 * modules add. Time advances first, then come the input hooks, zero or more physics steps, the
 * per-frame updates, drawing and the end-of-frame cleanup. The three hook lists live in one shared
 * state with a common token counter.
 */
#include "engine/core/Frame.h"

#include <algorithm>
#include <vector>

#include "engine/core/Calls.h"
#include "engine/core/Routine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Hook {
    int token;
    FrameHook point;
    int order;
    std::function<void()> run;
};

struct HookState {
    std::vector<Hook> hooks;
    std::vector<std::pair<int, std::function<void(bool)>>> pauseHooks;
    std::vector<std::pair<int, std::function<void()>>> appEndHooks;
    // The first frame of this run has told the components that the app has the focus.
    bool focusAnnounced = false;
    int nextToken = 1;
};

HookState& H() {
    static HookState state;
    return state;
}

// A hook removed during the run still gets its call, and one added waits for the next run of its
// point.
void RunHooks(FrameHook point) {
    // Copy: a hook may add or remove hooks.
    const auto hooks = H().hooks;
    for (const auto& hook : hooks)
        if (hook.point == point) hook.run();
}

}  // namespace

int Frame::AddHook(FrameHook point, std::function<void()> hook, int order) {
    auto& h = H();
    const int token = h.nextToken++;
    h.hooks.push_back({token, point, order, std::move(hook)});
    // Stable, so equal orders keep the order of adding: with orders 0 and 5 present, a new 0 lands
    // between them.
    std::stable_sort(h.hooks.begin(), h.hooks.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
    return token;
}

void Frame::RemoveHook(int token) {
    // Tokens are unique across the three lists, so at most one of these finds a match. ClearHooks
    // leaves the counter running, so an old token can't match a later hook.
    std::erase_if(H().hooks, [&](const Hook& h) { return h.token == token; });
    std::erase_if(H().pauseHooks, [&](const auto& h) { return h.first == token; });
    std::erase_if(H().appEndHooks, [&](const auto& h) { return h.first == token; });
}

void Frame::ClearHooks() {
    H().hooks.clear();
    H().pauseHooks.clear();
    H().appEndHooks.clear();
    H().focusAnnounced = false;
}

void Frame::Run(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);

    RunHooks(FrameHook::Input);
    RunHooks(FrameHook::UiEvents);
    RunHooks(FrameHook::Services);

    while (Time::NextFixedStep()) {
        World::RunPendingStarts();
        World::RunPhysicsStep();
        RunHooks(FrameHook::PhysicsStep);
        RoutineScheduler::ResumePhysicsStep();
        Time::EndFixedStep();
    }

    // A short frame may have no physics step, so pending starts are run here too, before OnFrame.
    World::RunPendingStarts();
    if (!H().focusAnnounced) {
        H().focusAnnounced = true;
        World::BroadcastAppFocus(true);
    }
    World::RunFrame();
    RoutineScheduler::ResumeFrame();
    CallScheduler::RunDue();

    World::RunLateFrame();
    RunHooks(FrameHook::Draw);

    RoutineScheduler::ResumeFrameEnd();
    World::ProcessDelayedDestroys();
    World::ProcessDestroys();
    Scenes::ProcessPendingLoad();
    RoutineScheduler::Compact();
    RunHooks(FrameHook::EndOfFrame);
}

void Frame::SetAppPaused(bool paused) {
    World::BroadcastAppPause(paused);
    const auto hooks = H().pauseHooks;
    for (const auto& [token, hook] : hooks) hook(paused);
}

int Frame::AddPauseHook(std::function<void(bool)> hook) {
    auto& h = H();
    const int token = h.nextToken++;
    h.pauseHooks.emplace_back(token, std::move(hook));
    return token;
}

void Frame::SetAppFocus(bool focused) {
    World::BroadcastAppFocus(focused);
}

int Frame::AddAppEndHook(std::function<void()> hook) {
    auto& h = H();
    const int token = h.nextToken++;
    h.appEndHooks.emplace_back(token, std::move(hook));
    return token;
}

void Frame::RunAppEndHooks() {
    const auto hooks = H().appEndHooks;
    for (const auto& [token, hook] : hooks) hook();
}

// Objects go first, since their destructors still call the schedulers; hooks go last, so those
// added by destroy handlers or static resets are dropped too.
void Frame::ResetWorld() {
    World::DestroyAll();
    RoutineScheduler::Clear();
    CallScheduler::Clear();
    Statics::ResetAll();
    ClearHooks();
}

}  // namespace engine
