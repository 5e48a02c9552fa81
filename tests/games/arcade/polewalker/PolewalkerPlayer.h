#pragma once
// A small scripted player for the stick-bridge game: enters from the hub, starts a run, and holds
// the pointer just long enough to lay the stick across the gap (or into it).
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "games/arcade/polewalker/GameManager.h"
#include "tests/support/TestApp.h"

namespace polewalker_test {

using Polewalker::GameManager;
using Polewalker::GameState;

// A moment before the unlock date, so the pacing asks on every third game over.
inline constexpr const char* kBeforeUnlock = "2026-03-01T12:00:00Z";

inline testing_support::TestApp::Settings FromHub(int seed = 7) {
    testing_support::TestApp::Settings settings;
    settings.options.scene = "1";
    settings.options.seed = seed;
    settings.options.now = kBeforeUnlock;
    return settings;
}

inline GameManager* Manager() {
    return GameManager::instance();
}

inline bool Shown(const engine::Ref<engine::SceneObject>& panel) {
    return panel && panel->activeInHierarchy();
}

inline float StickLength() {
    GameManager* m = Manager();
    return m && m->currentStick ? m->currentStick->transform()->localScale().y : 0.0f;
}

inline float Width(const engine::Ref<engine::SceneObject>& pillar) {
    return Polewalker::PillarWidth(pillar.get());
}

class Player {
  public:
    explicit Player(testing_support::TestApp& app) : app_(app) {}

    // From the hub's game list into the game's start panel.
    bool EnterFromHub() {
        app_.Frames(2);
        if (!app_.Press("buttonPolewalker")) return false;
        return app_.Until([] { return Manager() != nullptr; }, 2);
    }
    // Presses play and waits for the camera intro to open the input.
    bool StartRun() {
        if (!app_.Press("buttonPlay")) return false;
        return WaitForInput();
    }
    bool WaitForInput() {
        return app_.Until(
            [] { return Manager() && Manager()->isTouchMB && Manager()->currentState == GameState::INPUT; });
    }
    // Distance from the stick's foot to the middle of the next pillar.
    float LengthToNextMiddle() const {
        GameManager* m = Manager();
        return m->nextPillar->transform()->position().x - m->currentStick->transform()->position().x;
    }
    // Distance from the stick's foot to the middle of the gap.
    float LengthIntoGap() const {
        GameManager* m = Manager();
        const float near = m->currentPillar->transform()->position().x + Width(m->currentPillar) * 0.5f;
        const float far = m->nextPillar->transform()->position().x - Width(m->nextPillar) * 0.5f;
        return (near + far) * 0.5f - m->currentStick->transform()->position().x;
    }
    // Holds the pointer until the stick will end at `length` once the release frame has grown it too.
    void Hold(float length) {
        const float step = Manager()->stickIncreaseSpeed * engine::App::kHeadlessFrame;
        engine::Input::FeedPointerDown(0, kPoint);
        app_.Frames(1);
        for (int guard = 0; StickLength() + step < length - step * 0.5f && guard < 600; ++guard)
            app_.Frames(1);
        engine::Input::FeedPointerUp(0, kPoint);
        app_.Frames(2);
    }
    // Lays the stick onto the next pillar and waits until the walk (and camera) are done.
    bool Cross() {
        const int before = Manager()->score;
        Hold(LengthToNextMiddle());
        WaitForTurnEnd();
        return Manager() && Manager()->score == before + 1 && Manager()->currentState == GameState::INPUT;
    }
    // Drops the stick into the gap and waits for the end panel.
    bool Fall() {
        Hold(LengthIntoGap());
        return app_.Until([] { return Manager() && Shown(Manager()->endPanel); }, 10);
    }
    void WaitForTurnEnd() {
        app_.Until(
            [] {
                GameManager* m = Manager();
                return m == nullptr || Shown(m->endPanel) || m->currentState == GameState::INPUT;
            },
            15);
    }

  private:
    // Somewhere over the world, away from every button (screen pixels, origin bottom left).
    static inline const engine::Vector2 kPoint{180.0f, 160.0f};
    testing_support::TestApp& app_;
};

}  // namespace polewalker_test
