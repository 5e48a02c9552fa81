#pragma once
// Shared pieces of the column game's tests: an app opened on the game (from the hub or directly),
// handles on its objects, a tap that the game reads as a touch, and a small scripted player that
// jumps off roof edges and double-jumps when a fall would miss the next roof.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "ads/AdsGameManager.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/services/AdService.h"
#include "engine/store/Prefs.h"
#include "games/arcade/nightpilfer/NLColumnManager.h"
#include "games/arcade/nightpilfer/NLGameManager.h"
#include "games/arcade/nightpilfer/NLPlayer.h"
#include "games/arcade/nightpilfer/UIManager.h"
#include "tests/support/TestApp.h"

namespace nightpilfer_test {

// Before the unlock moment of resources/unlock_date.json: every third game over asks for an ad.
constexpr const char* kBeforeUnlock = "2027-01-15T12:00:00Z";

inline testing_support::TestApp::Settings At(const char* now, int seed = 7) {
    testing_support::TestApp::Settings settings;
    settings.options.now = now;
    settings.options.seed = seed;
    return settings;
}

inline int ActiveScene() {
    return engine::Scenes::GetActiveScene().buildIndex;
}

inline Nightpilfer::NLGameManager* Manager() {
    return engine::FindFirst<Nightpilfer::NLGameManager>();
}
inline Nightpilfer::NLPlayer* Player() {
    return engine::FindFirst<Nightpilfer::NLPlayer>();
}
inline Nightpilfer::NLColumnManager* Row() {
    return engine::FindFirst<Nightpilfer::NLColumnManager>();
}
inline Nightpilfer::UIManager* Ui() {
    return engine::FindFirst<Nightpilfer::UIManager>();
}

inline bool Shown(const char* name) {
    engine::SceneObject* go = engine::SceneObject::Find(name);
    return go != nullptr && go->activeInHierarchy();
}

// Everything the ad service does resolves at its next dispatch, and nothing closes by itself.
inline void ScriptedAds() {
    engine::AdBehaviour behaviour;
    behaviour.loadSeconds = 0;
    behaviour.autoClose = false;
    engine::AdService::SetBehaviour(behaviour);
}

// The game opened straight from its build index, waiting for the tap.
inline void OpenGame(testing_support::TestApp& app) {
    engine::Prefs::SetInt("npa", 0);
    engine::Scenes::LoadScene(2);
    app.Frames(2);
}

// The hub's card for the game, then the first frames of the game.
inline bool OpenGameFromHub(testing_support::TestApp& app) {
    engine::Prefs::SetInt("npa", 0);
    engine::Scenes::LoadScene(1);
    app.Frames(2);
    if (!app.Press("buttonNightpilfer")) return false;
    return app.Until([] { return ActiveScene() == 2 && Manager() != nullptr; }, 2.0f);
}

// Taps the start screen and waits for the camera to reach its place and the run to begin.
inline bool StartRun(testing_support::TestApp& app) {
    if (!app.Press("TapLick")) return false;
    return app.Until(
        [] {
            auto* manager = Manager();
            return manager != nullptr && manager->GameState == Nightpilfer::GameState::Playing;
        },
        2.0f);
}

// One finger down for one frame near the bottom edge, clear of every panel's buttons (the game
// reads it as a began touch), lifted the next frame.
inline void TapOnce(testing_support::TestApp& app, int finger = 0) {
    const engine::Vector2 p(180.0f + 20.0f * static_cast<float>(finger), 40.0f);
    engine::Input::FeedPointerDown(finger, p);
    app.Frames(1);
    engine::Input::FeedPointerUp(finger, p);
}

struct Roof {
    float left = 0;
    float right = 0;
    float top = 0;
};

inline std::vector<Roof> Roofs() {
    std::vector<Roof> roofs;
    for (auto* column : engine::FindAll<Nightpilfer::NLColumn>()) {
        if (!column->Top) continue;
        auto* cap = column->Top->GetComponent<engine::BoxCollider2D>();
        if (cap == nullptr) continue;
        const engine::Bounds b = cap->bounds();
        roofs.push_back({b.min().x, b.max().x, b.max().y});
    }
    return roofs;
}

// A small scripted player: jumps when its roof ends under it or a higher roof comes close, and
// double-jumps when falling would leave it below the next roof before that roof arrives.
class Thief {
  public:
    // One frame of play: decides, taps when it wants to, and steps the frame.
    void Step(testing_support::TestApp& app) {
        if (Wants()) {
            TapOnce(app);
            return;
        }
        app.Frames(1);
    }

    // Plays until the run ends or `seconds` pass; true when it ended.
    bool PlayUntilDead(testing_support::TestApp& app, float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            Nightpilfer::NLPlayer* player = Player();
            if (player == nullptr || player->isDead) return true;
            Step(app);
        }
        return Player() == nullptr || Player()->isDead;
    }

  private:
    static constexpr float kRadius = 0.84f;

    // Seconds until the feet, now at `feet` moving at `vy`, drop to `level` (0 when already below).
    static float SecondsToDrop(float feet, float vy, float level, float gravity) {
        const float above = feet - level;
        if (above <= 0.0f && vy <= 0.0f) return 0.0f;
        return (vy + std::sqrt(vy * vy + 2.0f * gravity * std::max(above, 0.0f))) / gravity;
    }

    bool Wants() const {
        Nightpilfer::NLPlayer* player = Player();
        Nightpilfer::NLColumnManager* row = Row();
        if (player == nullptr || row == nullptr || player->isDead || !player->thisRigidbody) return false;
        const engine::Vector3 p = player->transform()->position();
        const float speed = row->InitMoveSpeed;
        const float feet = p.y - kRadius;
        const float gravity = 9.81f * player->thisRigidbody->gravityScale();
        std::optional<Roof> under;
        std::optional<Roof> ahead;
        for (const Roof& roof : Roofs()) {
            if (roof.left <= p.x + 0.4f && roof.right >= p.x - 0.4f && roof.top <= feet + 0.2f) {
                if (!under || roof.top > under->top) under = roof;
            }
            if (roof.left > p.x && (!ahead || roof.left < ahead->left)) ahead = roof;
        }
        const float vy = player->thisRigidbody->velocity().y;
        using Nightpilfer::PlayerState;
        if (player->PlayerState == PlayerState::OnGround) {
            if (!under) return true;
            const bool edge = under->right - p.x < speed * 0.1f;
            // A higher roof needs the climb started early enough, the higher the earlier.
            const bool wall = ahead && ahead->top > feet + 0.3f &&
                              ahead->left - (p.x + kRadius) < speed * (0.3f + 0.09f * (ahead->top - feet));
            if (edge || wall || !ahead) return edge || wall;
            // Jumping now lands when the next roof's middle is under the thief.
            const float arrives = (ahead->left - p.x + 0.2f) / speed;
            const float leaves = (ahead->right - p.x - 0.2f) / speed;
            const float lands = SecondsToDrop(feet, player->JumpForce, ahead->top + 0.1f, gravity);
            return ahead->top < feet - 0.5f && lands >= (arrives + leaves) / 2.0f;
        }
        if (player->PlayerState != PlayerState::JumpOnce || !ahead || under) return false;
        // Seconds until the next roof is under the thief, and until it has passed.
        const float arrives = (ahead->left - p.x + 0.2f) / speed;
        const float leaves = (ahead->right - p.x - 0.2f) / speed;
        const float level = ahead->top + 0.1f;
        if (feet + vy * vy / (2.0f * gravity) < level + 0.3f) {
            // The single jump cannot top the roof ahead: double-jump at the top of the climb, or
            // before its wall arrives.
            const bool wallNear = ahead->left - (p.x + kRadius) < speed * 0.2f;
            return vy <= 0.5f || wallNear;
        }
        const float fall = SecondsToDrop(feet, vy, level, gravity);
        if (fall >= arrives && fall <= leaves) return false;
        // The double jump, aimed at the middle of the roof; or at once when the fall is about to miss.
        const float lift = 0.8f * player->JumpForce;
        const float jumped = SecondsToDrop(feet, lift, level, gravity);
        const bool aimed = jumped >= (arrives + leaves) / 2.0f;
        const bool lastChance = vy < 0.0f && feet < ahead->top + 0.4f;
        return aimed || lastChance;
    }
};

}  // namespace nightpilfer_test
