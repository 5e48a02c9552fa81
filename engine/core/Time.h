#pragma once
// Frame time as the game code reads it. Scaled time stops at time scale 0 (pause); unscaled time
// always runs. In a headless run every frame is exactly 1/60 s of unscaled time.
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled frame time, clamped to maximumDeltaTime; during a fixed step it reads the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    // A running average of the scaled frame time (each frame moves it a fifth of the way).
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedUnscaledDeltaTime();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Scaled time since start; during a fixed step it reads the fixed-step clock.
    static float time();
    static double timeAsDouble();
    static float fixedTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static bool inFixedTimeStep();
    // Number of fixed steps run since start.
    static std::int64_t fixedStepCount();

    // Driven by the frame.
    static void BeginFrame(float unscaledDelta);
    // Returns true and advances the fixed clock when another fixed step is due.
    static bool NextFixedStep();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace engine
