/*
 * Runs the stick-crossing game as a small state machine. `GameStart` leads from START to INPUT, a
 * press to GROWING, and the release to `FallStick`, which sets NONE while the stick drops and the
 * hero walks. A crossing adds a pillar and a stick and returns to INPUT; a miss ends in `GameOver`
 * and stays at NONE. Input also waits for `isTouchMB`, which opens when the camera intro ends.
 * `currentPillar` is where the hero stands and `nextPillar` the one ahead, and `CreatePlatform`
 * moves both on.
 */
#include "games/arcade/polewalker/GameManager.h"

#include <limits>
#include <string>

#include "ads/AdsGameManager.h"
#include "ads/AdsManager.h"
#include "app/NumScene.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/store/Prefs.h"
#include "framework/KVXSoundManagement.h"
#include "games/arcade/polewalker/PWPlayingPanel.h"
#include "games/arcade/polewalker/StateManager.h"

using namespace engine;

namespace Polewalker {

namespace {

constexpr const char* kHighScoreKey = "HighScore";
constexpr const char* kDiamondsKey = "Diamonds";
// Where the camera intro ends.
const Vector3 kCameraPlace(2.0f, 0.0f, -10.0f);

void SetShown(const Ref<SceneObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// An instance of `original` under `parent`, first at the template's own position, which the caller
// reads to place it.
SceneObject* Spawn(const Template& original, Transform* parent) {
    if (!original) return nullptr;
    return Instantiate(original, parent, true);
}

}  // namespace

void PlaySound(const std::string& key) {
    KVXSoundManagement* sounds = KVXSoundManagement::instance();
    if (sounds == nullptr) {
        Log::Warning("Polewalker: no sound manager, \"" + key + "\" not played");
        return;
    }
    sounds->Play(key);
}

// The width is the x scale, so it holds for a template that is one unit wide at scale 1. A missing
// pillar counts as zero, which lets callers do their sums without a check.
float PillarWidth(const SceneObject* pillar) {
    return pillar ? pillar->transform()->localScale().x : 0.0f;
}

GameManager* GameManager::instance() {
    return instance_.get();
}

void GameManager::OnCreate() {
    // The static makes the registration happen once, however many managers are created over the
    // life of the program.
    [[maybe_unused]] static const bool registered = Statics::Register(&instance_, [] { instance_.reset(); });
    // A second manager removes itself before it touches the panels, the numbers or the pillars of
    // the first.
    if (instance_ && instance_.get() != this) {
        Destroy(sceneObject());
        return;
    }
    instance_ = this;
    currentState = GameState::START;
    SetShown(endPanel, false);
    SetShown(scorePanel, false);
    SetShown(startPanel, true);
    score = 0;
    diamonds = Prefs::GetInt(kDiamondsKey);
    highScore = Prefs::GetInt(kHighScoreKey);
    ShowNumber(scoreText, score);
    ShowNumber(diamondsText, diamonds);
    ShowNumber(highScoreText, highScore);
    // The first pillar, hero and stick must exist before `GameStart`, which adds the pillar ahead.
    // When the scene was reloaded to continue at once, the start panel shown above is hidden again
    // within this same call.
    CreateStartObjects();
    if (SceneStarted()) GameStart();
}

void GameManager::OnStart() {
    // The hero was spawned in `OnCreate`, so its components can be found by now. State requests
    // made before this point are dropped.
    playerAnimation = FindFirst<PWPlayerAnimation>();
    if (playerAnimation) {
        playerAnimation->SetCharacterState("idle");
    } else {
        Log::Warning("Polewalker: the hero has no PWPlayerAnimation");
    }
    playerEffects = FindFirst<PWPlayerEfffects>();
    Screen::SetOrientation(ScreenOrientation::Portrait);
}

void GameManager::OnFrame() {
    ReadInput();
}

void GameManager::CreateStartObjects() {
    CreatePlatform();
    // Half the pillar's width, added to the template positions to reach its right edge. With a
    // width of 2 the hero moves by 0.65, that is 0.35 inside the edge, and the stick by 0.95, just
    // 0.05 inside it.
    const float edge = PillarWidth(currentPillar) * 0.5f;
    if (SceneObject* hero = Spawn(heroTemplate, transPlayerManager)) {
        const Vector3 at = hero->transform()->position();
        hero->transform()->SetPosition(Vector3(at.x + edge - 0.35f, at.y, at.z));
        hero->name = "Player";
        player = hero;
    } else {
        Log::Error("Polewalker: no hero template");
    }
    if (SceneObject* stick = Spawn(stickTemplate, transStickManager)) {
        const Vector3 at = stick->transform()->position();
        stick->transform()->SetPosition(Vector3(at.x + edge - 0.05f, at.y, at.z));
        currentStick = stick;
    } else {
        Log::Error("Polewalker: no stick template");
    }
}

// Puts a new pillar at the far end and moves the roles on: the old `nextPillar` becomes
// `currentPillar`. On the very first call there is no old one, so both refer to the same pillar
// until `GameStart` calls again.
void GameManager::CreatePlatform() {
    SceneObject* pillar = Spawn(pillarTemplate, flatformPos);
    if (pillar == nullptr) {
        Log::Error("Polewalker: no pillar template");
        return;
    }
    currentPillar = nextPillar ? nextPillar.get() : pillar;
    nextPillar = pillar;
    const Vector3 place = pillar->transform()->position() + startPos;
    pillar->transform()->SetPosition(place);
    // `startPos` keeps the running offset for the next call. A draw of 3 with a current pillar 2
    // wide moves it on by 4.
    startPos.x += Random::Range(spawnRange.x, spawnRange.y) + PillarWidth(currentPillar) * 0.5f;
    // Only a draw of 0 goes on to place a diamond. It takes the x and z of the new pillar and
    // keeps the height of its template.
    if (Random::Range(0, 10) != 0) return;
    if (SceneObject* diamond = Spawn(diamondTemplate, nullptr)) {
        const float y = diamond->transform()->position().y;
        diamond->transform()->SetPosition(Vector3(place.x, y, place.z));
    }
}

// Call it after `CreatePlatform`, because it measures between the two pillars set there.
void GameManager::SetRandomSize(SceneObject* pillar) {
    if (pillar == nullptr || !currentPillar || !nextPillar) return;
    const float current = currentPillar->transform()->position().x;
    // The widest the new pillar may be: the distance between centres, less half the current pillar
    // and 0.4 to spare. With centres 4 apart and a current width of 2 that is 2.6. Should the room
    // fall below the minimum, the last line still raises the width to `minMaxRange.x`.
    const float gap =
        nextPillar->transform()->position().x - current - PillarWidth(currentPillar) * 0.5f - 0.4f;
    const float drawn = Random::Range(minMaxRange.x, math::Min(gap, minMaxRange.y));
    const Vector3 scale = pillar->transform()->localScale();
    pillar->transform()->SetLocalScale(Vector3(math::Max(minMaxRange.x, drawn), scale.y, scale.z));
}

void GameManager::ScaleStick() {
    if (!currentStick) return;
    const Vector3 scale = currentStick->transform()->localScale();
    // Growth follows the frame time, so its speed does not depend on the frame rate, and it stops
    // at `maxStickSize` however long the press lasts.
    const float grown = math::Min(maxStickSize, scale.y + Time::deltaTime() * stickIncreaseSpeed);
    currentStick->transform()->SetLocalScale(Vector3(scale.x, grown, scale.z));
}

void GameManager::GameStart() {
    SetShown(startPanel, false);
    SetShown(scorePanel, true);
    PlaySound("Button");
    CreatePlatform();
    SetRandomSize(nextPillar);
    // The state opens here, but `ReadInput` still returns early until the camera routine sets
    // `isTouchMB`.
    currentState = GameState::INPUT;
    StartRoutine(CameraLerpTrans());
}

Routine GameManager::CameraLerpTrans() {
    if (!currentCamera) {
        Log::Warning("Polewalker: no camera to move; input opens at once");
        isTouchMB = true;
        co_return;
    }
    const Vector3 from = transform()->position();
    float elapsed = 0.0f;
    while (true) {
        elapsed += Time::deltaTime();
        // The camera may have been destroyed while the routine was waiting, so it is tested again
        // on each pass.
        if (!currentCamera) co_return;
        currentCamera->transform()->SetPosition(Vector3::Lerp(from, kCameraPlace, elapsed / 1.0f));
        if (elapsed >= 1.0f) break;
        co_await Wait::NextFrame{};
    }
    isTouchMB = true;
    co_await Wait::NextFrame{};
    if (currentCamera) currentCamera->transform()->SetPosition(kCameraPlace);
}

// Handles touch and mouse together. `isTouch` remembers that a finger was down: the first frame
// without one is then treated as its release, even if the mouse button reads as held, so one tap
// is not taken for a second press.
void GameManager::ReadInput() {
    if (!isTouchMB) return;
    if (currentState == GameState::INPUT) {
        if (Input::touchCount() > 0) {
            theTouch = Input::GetTouch(0);
            isTouch = true;
            StartGrowing();
        } else if (isTouch || !Input::GetMouseButton(0)) {
            isTouch = false;
        } else {
            StartGrowing();
        }
    }
    // The block above may have just switched to GROWING, so this one can run in the same frame. A
    // finger in its `Began` phase has already grown the stick once there and is not counted twice.
    if (currentState != GameState::GROWING) return;
    if (Input::touchCount() > 0) {
        isTouch = true;
        theTouch = Input::GetTouch(0);
        if (theTouch.phase != TouchPhase::Began) ScaleStick();
    } else if (isTouch || !Input::GetMouseButton(0)) {
        isTouch = false;
        StartRoutine(FallStick());
    } else {
        ScaleStick();
    }
}

void GameManager::StartGrowing() {
    currentState = GameState::GROWING;
    ScaleStick();
    PlaySound("Stick_Grow_Loop");
}

// Plays one whole turn: drop the stick, walk its length, then either fall or step to the edge, pan
// the camera and set up the next gap. NONE keeps `ReadInput` idle until the end. The references
// are tested again after the waits, since objects can be destroyed in between.
Routine GameManager::FallStick() {
    RequestState("run");
    currentState = GameState::NONE;
    const Ref<SceneObject> stick = currentStick;
    if (!stick || !player) {
        Log::Error("Polewalker: no stick or hero to walk");
        co_return;
    }
    co_await Rotate(stick->transform(), rotateTransform, 0.4f);
    if (!stick || !player) co_return;
    // The stick's y scale is its length, so its tip lies at its x plus that length. The walk takes
    // half a second per unit: 1.5 seconds for a stick of 3.
    const float length = stick->transform()->localScale().y;
    const Vector3 stickAt = stick->transform()->position();
    const Vector3 heroAt = player->transform()->position();
    co_await Move(player->transform(), Vector3(stickAt.x + length, heroAt.y, stickAt.z), length * 0.5f);
    if (!player) co_return;
    // Tested only at the end of the walk, so a stick that is too long fails just as one that is
    // too short. Gravity is switched on for the fall, and the game over follows once the stick has
    // swung on for half a second.
    if (!LandsOnNextPillar()) {
        if (auto* body = player->GetComponent<Body2D>()) body->SetGravityScale(1.0f);
        co_await Rotate(stick->transform(), endRotateTransform, 0.5f);
        GameOver();
        co_return;
    }
    UpdateScore();
    const float width = PillarWidth(nextPillar);
    const Vector3 walker = player->transform()->position();
    // The hero stops 0.35 inside the right edge, the same spot as at the start. On a pillar at 6
    // with a width of 2 that is 6.65.
    const float edge = nextPillar ? nextPillar->transform()->position().x + width * 0.5f - 0.35f : walker.x;
    co_await Move(player->transform(), Vector3(edge, walker.y, walker.z), width * 0.5f);
    if (!player || !currentCamera) co_return;
    const Vector3 camera = currentCamera->transform()->position();
    // Only x changes; the camera keeps its height and depth.
    const Vector3 lead(player->transform()->position().x + cameraOffsetX + 2.0f, camera.y, camera.z);
    co_await Move(currentCamera->transform(), lead, width * 0.5f);
    // This must follow the landing test and the walk to the edge, which both use the old
    // `nextPillar`, and come before the stick, which is placed on the new `currentPillar`. No wait
    // lies between here and the end, so input cannot run before the new stick is in place.
    CreatePlatform();
    SetRandomSize(nextPillar);
    currentState = GameState::INPUT;
    const float from =
        currentPillar ? currentPillar->transform()->position().x + PillarWidth(currentPillar) * 0.5f : 0;
    // As with the first stick, 0.05 inside the right edge. It starts upright, with the height and
    // depth of the stick before it.
    const Vector3 place(from - 0.05f, stickAt.y, stickAt.z);
    currentStick =
        stickTemplate ? Instantiate(stickTemplate, place, Quaternion::identity, transStickManager) : nullptr;
}

bool GameManager::LandsOnNextPillar() const {
    const Vector3 at = player->transform()->position();
    const Vector2 origin(at.x, at.y);
    // The first thing below may be something other than a pillar, so the search goes through all
    // hits and takes the last one tagged "Platform". With none, the tag test after the loop fails
    // and the hero falls.
    RayHit2D result = Physics2D::Raycast(origin, Vector2::down);
    for (const RayHit2D& hit : Physics2D::RaycastAll(origin, Vector2::down))
        if (hit.collider != nullptr && hit.collider->CompareTag("Platform")) result = hit;
    if (result.collider == nullptr || !result.collider->CompareTag("Platform")) return false;
    // The current pillar is tagged too: only the one ahead counts as a crossing.
    if (!nextPillar) return false;
    const Transform* hitTransform = result.collider->transform();
    // The collider may sit on the pillar or on one of its children.
    return hitTransform == nextPillar->transform() || hitTransform->IsChildOf(nextPillar->transform());
}

void GameManager::UpdateScore() {
    PlaySound("ScoreStick");
    ++score;
    ShowNumber(scoreText, score);
}

void GameManager::UpdateDiamonds() {
    // The count comes from the data folder and may already sit at the largest integer: it stays there.
    if (diamonds == std::numeric_limits<int>::max()) {
        Log::Warning("Polewalker: the diamond count is at its limit; it stays there");
    } else {
        ++diamonds;
    }
    // Saved on each pickup, so diamonds survive a lost run, whereas the high score is written only
    // in `GameOver`.
    Prefs::SetInt(kDiamondsKey, diamonds);
    ShowNumber(diamondsText, diamonds);
    PlaySound("Diamond");
}

void GameManager::GameOver() {
    RequestState("die");
    if (playerEffects) {
        playerEffects->DieEffect();
    } else {
        Log::Warning("Polewalker: no PWPlayerEfffects; no death effect");
    }
    PlaySound("GameOverStick");
    SetShown(endPanel, true);
    SetShown(scorePanel, false);
    // Only a strictly better score is stored. The label is refreshed afterwards, so the end panel
    // already shows the new record.
    if (highScore < score) {
        highScore = score;
        Prefs::SetInt(kHighScoreKey, highScore);
    }
    ShowNumber(scoreEndText, score);
    ShowNumber(highScoreText, highScore);
    if (AdsGameManager* pacing = AdsGameManager::Instance()) {
        pacing->ShowAdsInterGame();
    } else {
        Log::Warning("Polewalker: no AdsGameManager in the scene; no interstitial pacing");
    }
}

// Moves in a straight line at constant speed. With a time of 1.5, `t` is 0.5 after 0.75 seconds,
// which is halfway; the limit of 1 makes the last step land exactly on the point. It sets the
// hero's state to "run" and then "idle" whatever the target is, the camera included.
Routine GameManager::Move(Ref<Transform> target, Vector3 point, float time) {
    RequestState("run");
    if (!target) co_return;
    const Vector3 start = target->position();
    float elapsed = 0.0f;
    while (true) {
        elapsed += Time::deltaTime();
        if (!target) co_return;
        // A zero time (no stick, no pillar width) goes straight to the end.
        const float t = time > 0.0f ? math::Clamp01(elapsed / time) : 1.0f;
        target->SetPosition(start + (point - start) * t);
        if (elapsed >= time) break;
        co_await Wait::NextFrame{};
    }
    RequestState("idle");
    co_await Wait::NextFrame{};
}

// Works like `Move`, but turns. The starting rotation is fixed at the beginning while the goal is
// read anew each frame, so a goal that turns is followed.
Routine GameManager::Rotate(Ref<Transform> target, Ref<Transform> goal, float time) {
    RequestState("run");
    if (!target || !goal) co_return;
    const Quaternion start = target->rotation();
    float elapsed = 0.0f;
    while (true) {
        elapsed += Time::deltaTime();
        if (!target || !goal) co_return;
        const float t = time > 0.0f ? math::Clamp01(elapsed / time) : 1.0f;
        target->SetRotation(Quaternion::Slerp(start, goal->rotation(), t));
        if (elapsed >= time) break;
        co_await Wait::NextFrame{};
    }
    RequestState("idle");
    co_await Wait::NextFrame{};
}

// The reload happens only in the callback handed to the ad, not in this call. The flag is set
// before loading so that `OnCreate` goes straight into `GameStart` and skips the start panel.
void GameManager::GameRestart() {
    Orvik::Ads::AdsManager* ads = Orvik::Ads::AdsManager::Instance();
    if (ads == nullptr) {
        Log::Warning("Polewalker: no ads facade; no rewarded restart");
        return;
    }
    ads->ShowRewardedAd(
        Orvik::Ads::OwnedAction(this,
                                [] {
                                    PlaySound("Button");
                                    SetSceneStarted(true);
                                    Scenes::LoadScene(static_cast<int>(NumScene::PolewalkerScene));
                                }),
        nullptr, 0, Orvik::LevelDifficulty::Normal, "");
}

void GameManager::SceneRestart() {
    // Clears the flag, so the reloaded scene waits at the start panel, unlike the restart through
    // the ad.
    PlaySound("Button");
    SetSceneStarted(false);
    Scenes::LoadScene(static_cast<int>(NumScene::PolewalkerScene));
}

void GameManager::GameHomeMain() {
    // Cleared here too, so that a later visit to the game begins at its start panel.
    SetSceneStarted(false);
    Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
    DestroyKeptObjects();
}

// Only sets the flag and loads nothing; it takes effect the next time the scene is created.
void GameManager::RestShowAdsPolewalker() {
    SetSceneStarted(true);
}

void GameManager::RequestState(const std::string& state) {
    if (playerAnimation) playerAnimation->SetCharacterState(state);
}

void GameManager::ShowNumber(const Ref<Text>& label, int value) const {
    if (label) label->text = std::to_string(value);
}

}  // namespace Polewalker
