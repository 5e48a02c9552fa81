/*
 * Holds the frame clocks and splits scaled time into fixed steps. Each frame calls BeginFrame
 * once, which feeds the accumulator, then calls NextFixedStep until it returns false, with
 * EndFixedStep after each step. Between those two calls deltaTime and time read the fixed clock,
 * so the same game code works in both kinds of update. All values sit in one state object, which
 * Reset and the registered static reset replace as a whole.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    double time = 0;
    double fixedTime = 0;
    double unscaledTime = 0;
    // Scaled time not yet consumed by fixed steps.
    double fixedAccumulator = 0;
    int frameCount = 0;
    bool inFixedStep = false;
    std::int64_t fixedSteps = 0;
};

TimeState state;
[[maybe_unused]] const bool registered = Statics::Register(&state, [] { state = TimeState{}; });

}  // namespace

float Time::deltaTime() { return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime; }
float Time::unscaledDeltaTime() { return state.unscaledDeltaTime; }
float Time::smoothDeltaTime() { return state.smoothDeltaTime; }
float Time::fixedDeltaTime() { return state.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is rejected along with zero and negative values.
    if (!(seconds > 0)) {
        Log::Error("Time.fixedDeltaTime must be positive");
        return;
    }
    state.fixedDeltaTime = seconds;
}
// Real time that one fixed step covers: 0.02 s at time scale 0.5 spans 0.04 s. At scale 0 it
// returns the plain step to avoid dividing by zero.
float Time::fixedUnscaledDeltaTime() {
    return state.timeScale > 0 ? state.fixedDeltaTime / state.timeScale : state.fixedDeltaTime;
}
float Time::maximumDeltaTime() { return state.maximumDeltaTime; }
// Kept at or above the current fixed step, so a clamped frame at scale 1 can still supply a whole
// step.
void Time::SetMaximumDeltaTime(float seconds) { state.maximumDeltaTime = std::max(seconds, state.fixedDeltaTime); }
float Time::time() { return static_cast<float>(state.inFixedStep ? state.fixedTime : state.time); }
double Time::timeAsDouble() { return state.inFixedStep ? state.fixedTime : state.time; }
float Time::fixedTime() { return static_cast<float>(state.fixedTime); }
float Time::unscaledTime() { return static_cast<float>(state.unscaledTime); }
double Time::unscaledTimeAsDouble() { return state.unscaledTime; }
float Time::timeScale() { return state.timeScale; }
void Time::SetTimeScale(float scale) {
    if (scale < 0) {
        Log::Error("Time.timeScale is out of range. Needs to be between 0 and 100.");
        return;
    }
    state.timeScale = std::min(scale, 100.0f);
}
int Time::frameCount() { return state.frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(state.unscaledTime); }
double Time::realtimeSinceStartupAsDouble() { return state.unscaledTime; }
bool Time::inFixedTimeStep() { return state.inFixedStep; }
std::int64_t Time::fixedStepCount() { return state.fixedSteps; }

void Time::BeginFrame(float unscaledDelta) {
    ++state.frameCount;
    state.unscaledDeltaTime = unscaledDelta;
    state.unscaledTime += unscaledDelta;
    // The clamp applies before scaling and leaves the unscaled clock alone: a 0.5 s hitch at scale
    // 1 adds 0.5 to unscaledTime but only about 0.333 to time, which limits the fixed steps that
    // follow to 16 or 17.
    const float clamped = std::min(unscaledDelta, state.maximumDeltaTime);
    state.deltaTime = clamped * state.timeScale;
    constexpr float kSmoothing = 0.2f;
    // The first frame seeds the average, which would otherwise climb slowly from 0.
    state.smoothDeltaTime = state.frameCount == 1 ? state.deltaTime
                                                  : state.smoothDeltaTime + kSmoothing * (state.deltaTime - state.smoothDeltaTime);
    state.time += state.deltaTime;
    state.fixedAccumulator += state.deltaTime;
}

bool Time::NextFixedStep() {
    // A tiny tolerance keeps 1/60 s frames and 0.02 s steps from drifting a step late.
    constexpr double kTolerance = 1e-7;
    // With 1/60 s frames the first frame leaves 0.0167 and runs no step; the next five each run
    // one, the last when the accumulator is 0.02 give or take rounding, where the tolerance
    // decides.
    if (state.fixedAccumulator + kTolerance < state.fixedDeltaTime) return false;
    state.fixedAccumulator -= state.fixedDeltaTime;
    state.fixedTime += state.fixedDeltaTime;
    ++state.fixedSteps;
    // Stays set until EndFixedStep; if that call were skipped, frame code would go on reading the
    // fixed clock.
    state.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() { state.inFixedStep = false; }

void Time::Reset() { state = TimeState{}; }

}  // namespace engine
