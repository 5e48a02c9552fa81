#pragma once
// A small scripted player for the pipes game: it taps when the bird sinks below the middle of the
// next gap, and otherwise lets a frame pass. Used by the scenario tests and the benchmark, driving
// the app through the runner's own input feed.
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "engine/runner/App.h"
#include "games/arcade/wingtap/GameManagerBird.h"
#include "games/arcade/wingtap/Pipes.h"
#include "games/arcade/wingtap/PlayerBird.h"

namespace wingtap_test {

// Where taps land: low on the screen, clear of every button of the in-game view.
inline const engine::Vector2 kTapPoint{180.0f, 40.0f};

// World y the bird should hold: the middle of the first gap it has not yet passed.
inline float TargetHeight(const Wingtap::PlayerBird& bird) {
    const float birdX = bird.transform()->position().x;
    float nearest = std::numeric_limits<float>::max();
    float target = 0.5f;
    for (Wingtap::Pipes* pair : engine::FindAll<Wingtap::Pipes>()) {
        const float x = pair->transform()->position().x;
        if (x + 0.8f < birdX || x >= nearest || !pair->pipeTop || !pair->pipeBottom) continue;
        nearest = x;
        target =
            (pair->pipeTop->transform()->position().y + pair->pipeBottom->transform()->position().y) / 2.0f;
    }
    return target;
}

inline bool WantsFlap() {
    auto* bird = engine::FindFirst<Wingtap::PlayerBird>();
    auto* manager = engine::FindFirst<Wingtap::GameManagerBird>();
    if (bird == nullptr || manager == nullptr || !manager->isPlay || !bird->thisRigidbody) return false;
    const float y = bird->transform()->position().y;
    const float vy = bird->thisRigidbody->velocity().y;
    return y < TargetHeight(*bird) - 0.45f && vy < 2.0f;
}

// A tap: pressed this frame, released the next.
inline void Tap() {
    engine::Input::FeedPointerMove(0, kTapPoint);
    engine::Input::FeedPointerDown(0, kTapPoint);
    engine::App::Step();
    engine::Input::FeedPointerUp(0, kTapPoint);
    engine::App::Step();
}

// One decision; returns the frames it stepped.
inline int Fly() {
    if (WantsFlap()) {
        Tap();
        return 2;
    }
    engine::App::Step();
    return 1;
}

}  // namespace wingtap_test
