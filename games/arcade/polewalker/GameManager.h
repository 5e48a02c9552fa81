#pragma once
// The stick-bridge game's run: pillars, hero and sticks, the hold-to-grow input, the stick's fall
// and the walk across (or the fall), the camera, score, diamonds and the three panels.
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "games/arcade/polewalker/GameState.h"
#include "games/arcade/polewalker/PWPlayerAnimation.h"
#include "games/arcade/polewalker/PWPlayerEfffects.h"

namespace Polewalker {

class GameManager : public engine::Component {
  public:
    // The scene's manager, or null.
    static GameManager* instance();

    // Offset of the next pillar from the pillar template's position; advanced after each pillar.
    engine::Vector3 startPos;
    // Smallest and largest pillar width (x scale).
    engine::Vector2 minMaxRange;
    // Smallest and largest extra distance between pillars.
    engine::Vector2 spawnRange;
    engine::Template pillarTemplate;
    engine::Template heroTemplate;
    engine::Template stickTemplate;
    engine::Template diamondTemplate;
    // The camera the game moves.
    engine::Ref<engine::SceneObject> currentCamera;
    // Their rotations are the stick's lying-flat and hanging-down orientations.
    engine::Ref<engine::Transform> rotateTransform;
    engine::Ref<engine::Transform> endRotateTransform;
    engine::Ref<engine::SceneObject> scorePanel;
    engine::Ref<engine::SceneObject> startPanel;
    engine::Ref<engine::SceneObject> endPanel;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> scoreEndText;
    engine::Ref<engine::Text> diamondsText;
    engine::Ref<engine::Text> highScoreText;
    // Parent of the pillars.
    engine::Ref<engine::Transform> flatformPos;
    engine::Ref<engine::SceneObject> currentPillar;
    engine::Ref<engine::SceneObject> nextPillar;
    engine::Ref<engine::SceneObject> currentStick;
    engine::Ref<engine::SceneObject> player;
    int score = 0;
    int diamonds = 0;
    int highScore = 0;
    // Extra camera lead after a crossing.
    float cameraOffsetX = 0.0f;
    GameState currentState = GameState::START;
    // Stick growth per second, and the longest stick.
    float stickIncreaseSpeed = 0.0f;
    float maxStickSize = 0.0f;
    engine::Ref<PWPlayerAnimation> playerAnimation;
    // Parents of the hero and of the sticks.
    engine::Ref<engine::Transform> transPlayerManager;
    engine::Ref<engine::Transform> transStickManager;
    // Declared; nothing reads it.
    engine::Vector3 playerPos;
    // The last touch read.
    engine::Touch theTouch;
    // The input came from a touch.
    bool isTouch = false;
    // The camera intro has ended: input is read only from then on.
    bool isTouchMB = false;
    engine::Ref<PWPlayerEfffects> playerEffects;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void GameStart();
    void CreateStartObjects();
    void CreatePlatform();
    void SetRandomSize(engine::SceneObject* pillar);
    void ScaleStick();
    engine::Routine FallStick();
    void UpdateScore();
    void UpdateDiamonds();
    void GameOver();
    engine::Routine CameraLerpTrans();
    engine::Routine Move(engine::Ref<engine::Transform> target, engine::Vector3 point, float time);
    engine::Routine Rotate(engine::Ref<engine::Transform> target, engine::Ref<engine::Transform> goal,
                           float time);

    // End panel: the rewarded restart straight into play, the plain restart, and the way home.
    void GameRestart();
    void SceneRestart();
    void GameHomeMain();
    void RestShowAdsPolewalker();

    std::string TypeName() const override { return "GameManager"; }

  private:
    void ReadInput();
    void StartGrowing();
    // The stick's end lies over the next pillar.
    bool LandsOnNextPillar() const;
    void RequestState(const std::string& state);
    void ShowNumber(const engine::Ref<engine::Text>& label, int value) const;

    static inline engine::Ref<GameManager> instance_;
};

// Plays a key through the sound manager in service; logs when there is none.
void PlaySound(const std::string& key);
// A pillar's width (its x scale).
float PillarWidth(const engine::SceneObject* pillar);

}  // namespace Polewalker
