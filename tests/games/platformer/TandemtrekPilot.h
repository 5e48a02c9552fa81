#pragma once
// A scripted player for the practice stage that uses the keyboard only: it walks the red character
// up to the floating ledge, swaps, climbs the blue one onto red's head and the ledge for the key,
// jumps the spike pit, opens the door and waits inside, then brings red along the same way.
#include <set>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/characters/PlayersManager.h"
#include "tests/support/TestApp.h"

namespace tandemtrek_test {

// `App` steps frames and feeds keys: the test harness, or the benchmark's bare runner.
template <class App>
class BasicPilot {
  public:
    explicit BasicPilot(App& app) : app_(app) {}
    ~BasicPilot() { ReleaseAll(); }

    static Tandemtrek::PlayersManager* Manager() { return engine::FindFirst<Tandemtrek::PlayersManager>(); }
    static Tandemtrek::Player* Character(int index) {
        Tandemtrek::PlayersManager* manager = Manager();
        if (manager == nullptr || index < 0 || static_cast<std::size_t>(index) >= manager->players.size())
            return nullptr;
        return manager->players[static_cast<std::size_t>(index)].get();
    }
    static engine::Vector3 Position(int index) {
        Tandemtrek::Player* player = Character(index);
        return player != nullptr ? player->transform()->position() : engine::Vector3::zero;
    }
    static bool Grounded(int index) {
        Tandemtrek::Player* player = Character(index);
        return player != nullptr && player->Controller && player->Controller->IsGrounded();
    }

    void Hold(engine::KeyCode key, bool down) {
        if (down == (held_.count(key) != 0)) return;
        app_.Key(key, down);
        if (down)
            held_.insert(key);
        else
            held_.erase(key);
    }
    void ReleaseAll() {
        for (engine::KeyCode key : std::set<engine::KeyCode>(held_)) Hold(key, false);
    }
    void Tap(engine::KeyCode key) {
        Hold(key, true);
        app_.Frames(2);
        Hold(key, false);
        app_.Frames(2);
    }

    // Walks the controlled character `index` right until its x reaches `x`, jumping when something
    // blocks it (the step, a partner) and at the spike pit's edge; true when it got there in time.
    bool WalkRightTo(int index, float x, float maxSeconds = 8) {
        const engine::Ref<Tandemtrek::Player> walker(Character(index));
        float lastX = Position(index).x;
        int stuckFrames = 0;
        const bool reached = app_.Until(
            [&] {
                // Gone with the stage (it ended and the scene reloaded).
                if (!walker) return true;
                const engine::Vector3 at = walker->transform()->position();
                stuckFrames = at.x - lastX < 0.01f ? stuckFrames + 1 : 0;
                lastX = at.x;
                Hold(engine::KeyCode::RightArrow, at.x < x);
                const bool pitEdge = at.x > 18.4f && at.x < 19.2f;
                Hold(engine::KeyCode::Space, (pitEdge || stuckFrames > 3) && walker->Controller &&
                                                 walker->Controller->IsGrounded() && at.x < x);
                return at.x >= x;
            },
            maxSeconds);
        Hold(engine::KeyCode::RightArrow, false);
        Hold(engine::KeyCode::Space, false);
        app_.Frames(3);
        return reached;
    }

    // The controlled character `climber` jumps onto `base`'s head.
    bool OntoHead(int climber, int base, float maxSeconds = 4) {
        const float baseX = Position(base).x;
        const bool done = app_.Until(
            [&] {
                const engine::Vector3 at = Position(climber);
                const bool over = at.x >= baseX - 0.15f;
                Hold(engine::KeyCode::RightArrow, !over);
                Hold(engine::KeyCode::Space, !over && at.x > baseX - 1.6f && Grounded(climber));
                return over && Grounded(climber) && at.y > Position(base).y + 0.6f;
            },
            maxSeconds);
        Hold(engine::KeyCode::RightArrow, false);
        Hold(engine::KeyCode::Space, false);
        return done;
    }

    // The controlled character `climber` jumps onto `base`'s head, then from there onto the ledge
    // to the right whose top is at `ledgeTop`, until it stands on it past `ledgeX`.
    bool ClimbOnto(int climber, int base, float maxSeconds = 6, float ledgeTop = 5.5f, float ledgeX = 13.2f) {
        if (!OntoHead(climber, base, maxSeconds)) return false;
        const bool done = app_.Until(
            [&] {
                const engine::Vector3 at = Position(climber);
                Hold(engine::KeyCode::Space, at.y < ledgeTop + 0.1f);
                Hold(engine::KeyCode::RightArrow, true);
                return at.y > ledgeTop + 0.2f && Grounded(climber) && at.x > ledgeX;
            },
            maxSeconds);
        Hold(engine::KeyCode::RightArrow, false);
        Hold(engine::KeyCode::Space, false);
        app_.Frames(3);
        return done;
    }

    // From the ledge (or the floor) to the middle of the door, then waits until it passes (or the
    // stage ends with its pass).
    bool GoThroughDoor(int index, float maxSeconds = 10, float doorX = 28.0f) {
        const engine::Ref<Tandemtrek::Player> walker(Character(index));
        if (!WalkRightTo(index, doorX - 0.15f, maxSeconds)) return false;
        return app_.Until([&] { return !walker || walker->IsPassed(); }, 3);
    }

    // The whole stage; true when both characters went through the door.
    bool ClearPracticeStage() {
        if (!WalkRightTo(0, 12.0f)) return false;
        Tap(engine::KeyCode::Tab);
        if (Manager() == nullptr || Manager()->currentPlayer != 1) return false;
        if (!WalkRightTo(1, 9.6f)) return false;
        if (!ClimbOnto(1, 0)) return false;
        if (!GoThroughDoor(1)) return false;
        app_.Frames(2);
        if (Manager()->currentPlayer != 0) return false;
        return GoThroughDoor(0);
    }

    // The lobby's exit door: blue, who walks in front, takes the key on the way and opens it, then red.
    bool LeaveLobby() {
        Tap(engine::KeyCode::Tab);
        if (Manager() == nullptr || Manager()->currentPlayer != 1) return false;
        if (!GoThroughDoor(1, 10, 22.0f)) return false;
        app_.Frames(2);
        return GoThroughDoor(0, 10, 22.0f);
    }

  private:
    App& app_;
    std::set<engine::KeyCode> held_;
};

using Pilot = BasicPilot<testing_support::TestApp>;

}  // namespace tandemtrek_test
