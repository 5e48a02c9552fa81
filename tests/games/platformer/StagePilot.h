#pragma once
// A keys-only scripted player for the puzzle stages: walks the controlled character to a place,
// jumping when something blocks it or where told, swaps, waits on buttons, and goes through the
// door. Drives the app itself (one step per frame), so the benchmark can use it as well.
#include <functional>

#include <algorithm>
#include <vector>
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/runner/App.h"
#include "engine/services/AdService.h"

#include "games/platformer/carry/BoxCountController.h"
#include "games/platformer/carry/PlatformCountController.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/characters/PlayersManager.h"
#include "games/platformer/platforms/PlatformAutoMoveController.h"
#include "games/platformer/platforms/PlatformBlinkController.h"
#include "games/platformer/platforms/PlatformMoveWhenTouchController.h"
#include "games/platformer/platforms/SelfMovableObject.h"
#include "tests/games/platformer/TandemtrekPilot.h"

namespace tandemtrek_test {

// Steps the running app itself, one frame at a time, and counts the frames.
struct AppRunner {
    long frames = 0;
    void Step() {
        engine::App::Step();
        ++frames;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    void Key(engine::KeyCode key, bool down) { engine::Input::FeedKey(key, down); }
    bool Until(const std::function<bool()>& done, float seconds) {
        const int limit = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

class StagePilot : private AppRunner, public BasicPilot<AppRunner> {
  public:
    StagePilot() : BasicPilot<AppRunner>(static_cast<AppRunner&>(*this)) {}
    StagePilot(const StagePilot&) = delete;
    StagePilot& operator=(const StagePilot&) = delete;

    using AppRunner::frames;
    using AppRunner::Frames;
    using AppRunner::Step;
    using AppRunner::Until;

    static int Current() {
        Tandemtrek::PlayersManager* manager = Manager();
        return manager != nullptr ? manager->currentPlayer : -1;
    }

    // Swaps until character `index` is the controlled one.
    bool SwapTo(int index) {
        for (int i = 0; i < 6 && Current() != index; ++i) Tap(engine::KeyCode::Tab);
        return Current() == index;
    }

    // Walks the controlled character `index` to x (either way), jumping when it is stuck for a few
    // frames or when `jumpHere` says so; true when it got there.
    bool WalkTo(int index, float x, float seconds = 10, std::function<bool(engine::Vector3)> jumpHere = {}) {
        const engine::Ref<Tandemtrek::Player> walker(Character(index));
        float lastX = Position(index).x;
        int stuck = 0;
        const bool right = x > lastX;
        const bool reached = Until(
            [&] {
                // Gone with the stage, or through the door.
                if (!walker || walker->IsPassed()) return true;
                const engine::Vector3 at = walker->transform()->position();
                const bool there = right ? at.x >= x : at.x <= x;
                stuck = std::abs(at.x - lastX) < 0.01f ? stuck + 1 : 0;
                lastX = at.x;
                Hold(engine::KeyCode::RightArrow, right && !there);
                Hold(engine::KeyCode::LeftArrow, !right && !there);
                const bool wantJump = stuck > 4 || (jumpHere && jumpHere(at));
                Hold(engine::KeyCode::Space, !there && wantJump && Grounded(index));
                return there;
            },
            seconds);
        Hold(engine::KeyCode::RightArrow, false);
        Hold(engine::KeyCode::LeftArrow, false);
        Hold(engine::KeyCode::Space, false);
        Frames(3);
        return reached;
    }

    // Walks to the door at `doorX` and waits until the character has passed (or the stage ended).
    bool ThroughDoor(int index, float doorX, float seconds = 12) {
        const engine::Ref<Tandemtrek::Player> walker(Character(index));
        if (!WalkTo(index, doorX - 0.05f, seconds)) return false;
        return Until([&] { return !walker || walker->IsPassed(); }, 4);
    }

    // Stage 5: red, in front, pushes the box into the floor beam, goes up past the shield
    // beam, shrinks, takes the low gap, jumps the forbidden button, takes the key and opens the door;
    // then blue, given control as red passes, the same way.
    bool ClearStage5() {
        const auto overForbidden = [](engine::Vector3 at) { return at.x > 33.2f && at.x < 33.8f; };
        for (const int index : {0, 1}) {
            if (!Until([index] { return Current() == index; }, 2) && !SwapTo(index)) return false;
            if (!WalkTo(index, 25.9f, 14)) return false;
            // Stand on the shrinking button until small enough for the gap.
            if (!Until([&] { return Character(index)->transform()->localScale().x <= 0.65f; }, 3))
                return false;
            if (!WalkTo(index, 36.5f, 8, overForbidden)) return false;
            if (!ThroughDoor(index, 42.0f)) return false;
        }
        return true;
    }

    // Stage 3: both onto the counted platform (two of weight 1 lift it) and off onto the ledge; red
    // goes down first; blue goes over red and the heavy box on the first button onto the button
    // platform; red jumps over the box onto the second button, and blue rides up to the third coin,
    // takes the key from the high ledge and opens the door; red follows.
    bool ClearStage3() {
        if (!SwapTo(0) || !WalkTo(0, 10.2f, 6)) return false;
        if (!SwapTo(1) || !WalkTo(1, 9.0f, 6)) return false;
        auto* counted = engine::FindFirst<Tandemtrek::PlatformCountController>();
        const auto lifted = [counted] {
            return counted->moveController->IsAt(counted->moveController->Pos2());
        };
        if (counted == nullptr || !Until(lifted, 4)) return false;
        if (!SwapTo(0) || !WalkTo(0, 17.0f, 6)) return false;
        if (!SwapTo(1) || !WalkTo(1, 25.5f, 10)) return false;
        if (!SwapTo(0) || !WalkTo(0, 22.4f, 6)) return false;
        if (!Until([] { return Grounded(0); }, 2)) return false;
        if (!SwapTo(1)) return false;
        if (!Until([] { return Position(1).y > 7.9f; }, 4)) return false;
        if (!WalkTo(1, 30.5f, 4)) return false;
        if (!ThroughDoor(1, 37.0f)) return false;
        if (!Until([] { return Current() == 0; }, 2)) return false;
        return ThroughDoor(0, 37.0f);
    }

    // Stage 2: blue climbs onto red, and red, carrying blue, pushes the counted box against the upper
    // floor; both climb it. Blue pushes the row of boxes out of the low corridor, jumps it and drops
    // to the lower floor under the shelf; red climbs blue onto the shelf and pushes its box down.
    // Blue pushes that box against the exit ledge and climbs it for the key and the door; red
    // follows.
    bool ClearStage2() {
        if (!SwapTo(1) || !OntoHead(1, 0)) return false;
        if (!SwapTo(0) || !WalkTo(0, 10.0f, 8)) return false;
        if (!SwapTo(1) || !WalkTo(1, 15.5f, 6)) return false;
        if (!SwapTo(0) || !WalkTo(0, 14.0f, 6)) return false;
        const auto overRow = [](engine::Vector3 at) { return at.x > 27.6f && at.x < 28.3f; };
        if (!SwapTo(1) || !WalkTo(1, 28.0f, 10)) return false;
        if (!WalkTo(1, 35.6f, 8, overRow)) return false;
        if (!SwapTo(0) || !WalkTo(0, 33.8f, 10, overRow)) return false;
        if (!ClimbOnto(0, 1, 6, 5.5f, 37.2f)) return false;
        engine::Ref<Tandemtrek::BoxCountController> shelfBox(BoxNear(39.0f, 6.0f));
        if (!shelfBox || !WalkTo(0, 40.2f, 4)) return false;
        if (!Until([&] { return shelfBox->transform()->position().y < 3.2f; }, 3)) return false;
        if (!SwapTo(1) || !ThroughDoor(1, 53.0f, 16)) return false;
        if (!Until([] { return Current() == 0; }, 2)) return false;
        return ThroughDoor(0, 53.0f, 16);
    }

    // Stage 4, each of the three in turn: the shuttle over the spikes, the jump pad onto the ledge,
    // the blinking steps as they appear one after the other, the lift up to the key and the door.
    bool ClearStage4() {
        auto* shuttle = engine::FindFirst<Tandemtrek::PlatformAutoMoveController>();
        auto* lift = engine::FindFirst<Tandemtrek::PlatformMoveWhenTouchController>();
        std::vector<Tandemtrek::PlatformBlinkController*> steps =
            engine::FindAll<Tandemtrek::PlatformBlinkController>();
        if (shuttle == nullptr || lift == nullptr || steps.size() != 3) return false;
        std::sort(steps.begin(), steps.end(), [](auto* a, auto* b) {
            return a->transform()->position().x < b->transform()->position().x;
        });
        const auto atGap = [](engine::Vector3 at) {
            for (const float edge : {31.5f, 36.5f, 41.5f, 46.5f})
                if (at.x > edge - 0.6f && at.x < edge - 0.2f) return true;
            return false;
        };
        // At the point (a shuttle waits there on its delay, still counted as moving).
        const auto at = [](Tandemtrek::SelfMovableObject* move, const engine::Vector3& point) {
            return [move, point] { return move->IsAt(point); };
        };
        for (const int index : {0, 1, 2}) {
            if (!Until([index] { return Current() == index; }, 2) && !SwapTo(index)) return false;
            if (!WalkTo(index, 7.0f, 6)) return false;
            if (!Until(at(shuttle, shuttle->Pos1()), 8) || !WalkTo(index, 8.7f, 2)) return false;
            if (!Until(at(shuttle, shuttle->Pos2()), 6) || !WalkTo(index, 30.8f, 10)) return false;
            Tandemtrek::PlatformBlinkController* first = steps.front();
            if (!Until([first] { return first->isShow && first->currentDelay > 1.8f; }, 5)) return false;
            if (!WalkTo(index, 50.5f, 8, atGap)) return false;
            if (!Until(at(lift, lift->Pos1()), 8) || !WalkTo(index, 55.6f, 3)) return false;
            if (!Until(at(lift, lift->Pos2()), 6)) return false;
            if (!ThroughDoor(index, 63.0f)) return false;
        }
        return true;
    }

    // The box resting nearest (x, y).
    static Tandemtrek::BoxCountController* BoxNear(float x, float y) {
        Tandemtrek::BoxCountController* best = nullptr;
        float bestDistance = 1.0f;
        for (Tandemtrek::BoxCountController* box : engine::FindAll<Tandemtrek::BoxCountController>()) {
            const engine::Vector3 at = box->transform()->position();
            const float distance = std::abs(at.x - x) + std::abs(at.y - y);
            if (distance < bestDistance) {
                best = box;
                bestDistance = distance;
            }
        }
        return best;
    }

    // The puzzle stage at `index` of the game's stage list (the lobby is 0, the practice stage 1).
    bool ClearListedStage(int index) {
        // An interstitial asked on the way here is closed first, as a player closes it.
        if (engine::Input::swallowed()) engine::AdService::CloseAd();
        switch (index) {
            case 2:
                return ClearStage2();
            case 3:
                return ClearStage3();
            case 4:
                return ClearStage4();
            case 5:
                return ClearStage5();
            default:
                return false;
        }
    }
};

}  // namespace tandemtrek_test
