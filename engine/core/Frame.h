#pragma once
// The frame: one function that runs every step of a frame in its fixed order. Engine modules plug
// into it through hooks at named points, so the core knows nothing of physics, UI or drawing.
//
//   1. Input: sample the window or the script; route UI pointer events; dispatch device-service events.
//   2. Fixed steps: every 0.02 s of scaled time: first-frame steps, OnPhysicsStep, the physics step and
//      contact callbacks, then routines waiting for the fixed step.
//   3. First-frame steps (and the first frame's focus), OnFrame, routines waiting for the next frame or for seconds, due delayed calls.
//   4. OnLateFrame, then drawing.
//   5. Routines waiting for the end of the frame, delayed and deferred destroys, a pending scene
//      load, then end-of-frame work (the preference store's flush).
#include <functional>

namespace engine {

enum class FrameHook { Input, UiEvents, Services, PhysicsStep, Draw, EndOfFrame };

class Frame {
public:
    // Hooks at one point run in ascending `order`, then in the order they were added.
    static int AddHook(FrameHook point, std::function<void()> hook, int order = 0);
    static void RemoveHook(int token);
    static void ClearHooks();

    static void Run(float unscaledDelta);

    // Application pause/resume as the device reports it: tells every component, then the hooks.
    static void SetAppPaused(bool paused);
    static int AddPauseHook(std::function<void(bool)> hook);

    // Input focus gained or lost, as the window reports it: tells every active component. The first
    // frame of a run tells them once that the app has the focus.
    static void SetAppFocus(bool focused);

    // Work for the end of the app run, after the components heard that the app closes and before
    // the preference store's last flush (settings assets saving their state). Run in the order added.
    static int AddAppEndHook(std::function<void()> hook);
    static void RunAppEndHooks();

    // Destroys every object (calling their hooks), clears routines and delayed calls, and resets
    // every registered static: the start of a fresh app run.
    static void ResetWorld();
};

}  // namespace engine
