#pragma once
// A small scripted player for the hoop game: it taps when the character sinks below the middle of
// the next hoop it has not yet passed, and otherwise lets a frame pass. It drives the app through the
// runner's own input feed, as a person's mouse would.
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "engine/runner/App.h"
#include "games/arcade/hoopglide/GameManagerDunk.h"
#include "games/arcade/hoopglide/PlayerDunk.h"
#include "games/arcade/hoopglide/TorusDunk.h"

namespace hoopglide_test {

// Where taps land: the middle of the screen, clear of the in-game view's buttons.
inline const engine::Vector2 kTapPoint{180.0f, 320.0f};

inline Hoopglide::PlayerDunk* Player() {
    return engine::FindFirst<Hoopglide::PlayerDunk>();
}
inline Hoopglide::GameManagerDunk* Manager() {
    return engine::FindFirst<Hoopglide::GameManagerDunk>();
}

// The nearest hoop whose opening is still ahead of the character (or around it).
inline Hoopglide::TorusDunk* NextHoop(float playerX) {
    Hoopglide::TorusDunk* next = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (Hoopglide::TorusDunk* hoop : engine::FindAll<Hoopglide::TorusDunk>()) {
        const float x = hoop->transform()->position().x;
        if (x + 0.4f < playerX || x >= nearest) continue;
        nearest = x;
        next = hoop;
    }
    return next;
}

// World y the character should hold.
inline float TargetHeight(float playerX) {
    Hoopglide::TorusDunk* hoop = NextHoop(playerX);
    return hoop ? hoop->transform()->position().y : 0.5f;
}

inline bool WantsFlap() {
    Hoopglide::PlayerDunk* player = Player();
    Hoopglide::GameManagerDunk* manager = Manager();
    if (player == nullptr || manager == nullptr || !manager->isPlay || !player->thisRigidbody) return false;
    const engine::Vector3 at = player->transform()->position();
    const float vy = player->thisRigidbody->velocity().y;
    return at.y < TargetHeight(at.x) - 0.3f && vy < 1.0f;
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

// Flies until `done` holds, the run stops, or `seconds` pass; true when `done` held.
template <class Done>
bool FlyUntil(Done done, float seconds) {
    const int limit = static_cast<int>(seconds * 60.0f);
    for (int frames = 0; frames < limit;) {
        if (done()) return true;
        Hoopglide::GameManagerDunk* manager = Manager();
        if (manager != nullptr && manager->isGameOver) return done();
        frames += Fly();
    }
    return done();
}

}  // namespace hoopglide_test
