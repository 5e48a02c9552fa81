#pragma once
// The round of a colour-gate play scene: builds the course ahead of the ball in the way of the
// scene's mode, keeps the score and the best score, pauses, and runs the game-over and finish
// sequences that pay coins, open levels, lower lives and save.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "games/colourgate/course/Spawn.h"
#include "games/colourgate/save/GameMode.h"
#include "games/colourgate/save/GameState.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Text;
}  // namespace engine

namespace Lumora::Modules::Orbshift {

class PlayerController;
class PlayerController2;

class GameController : public engine::Component {
  public:
    GameController();

    static GameController* Instance();

    engine::Ref<engine::SceneObject> playerObject;
    // The second ball of the split mode.
    engine::Ref<engine::SceneObject> playerObject2;
    std::string jumpButton = "Fire1";
    std::string confirmButton = "Submit";
    std::string pauseButton = "Cancel";
    std::vector<engine::Color> colorList;
    bool randomizeColors = true;
    // Kept; not consulted.
    bool isEndless = true;
    // The section placed last: the course grows from it.
    engine::Ref<engine::SceneObject> firstSection;
    engine::Ref<SectionItem> firstSectionInfo;
    float nextSectionGap = 0;
    std::vector<Spawn> sections;
    // `sections` with each entry repeated by its chance.
    std::vector<Spawn> sectionList;
    float score = 0;
    // The figure shown, running after `score`.
    float scoreCount = 0;
    engine::Ref<engine::Text> scoreText;
    float highScore = 0;
    int scoreMultiplier = 1;
    // "DieTimes" as read at game over.
    int dieTimes = 0;
    bool isGameOver = false;
    bool isPaused = false;
    std::string mainMenuLevelName = "OB_StartMenu";
    engine::Ref<engine::SceneObject> gameCanvas;
    engine::Ref<engine::SceneObject> pauseCanvas;
    engine::Ref<engine::SceneObject> gameOverCanvas;
    std::shared_ptr<engine::AudioClip> soundGameOver;
    std::string soundSourceTag = "GameController";
    engine::Ref<engine::SceneObject> soundSource;
    std::string appStoreUrl = " ";
    GameMode gameMode = GameMode::NormalMode;
    GameState gameState = GameState::Running;
    int gameLevel = 1;
    // Sections to place before the finish section.
    int maxLevel = 2;
    int levelCount = 0;
    std::vector<Spawn> level1Section;
    std::vector<Spawn> level2Section;
    std::vector<Spawn> level3Section;
    std::vector<Spawn> spawnObstacles;
    std::optional<Spawn> sectionFinished;
    int videoAdsCoin = 30;
    engine::Ref<engine::SceneObject> cameraUI;
    engine::Ref<engine::SceneObject> mainCamera;
    // World heights of the screen's top and bottom edges.
    float topY = 0;
    float bottomY = 0;
    engine::Ref<PlayerController> playerController;
    // Parent of every placed section in the split mode.
    engine::Ref<engine::SceneObject> obstacleBG;
    // Coin label beside the rewarded-ad button.
    engine::Ref<engine::Text> ctr;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Pause(bool showMenu);
    void Unpause();
    void Restart();
    void MainMenu();
    void ChangeScore(int value);
    void SetScoreMultiplier(int value) { scoreMultiplier = value; }
    void ChangeGap(float value) { nextSectionGap = value; }
    void SetSpeedMultiplier(float value);
    void GameOver(float delay);
    void Finish(float delay);
    void ExchangeVideoAds();
    void RateToUnlock();
    void RateApp() {}
    void SwitchCamera(float delay);
    engine::SceneObject* SpawnObject(const std::vector<Spawn>& list, const std::vector<Spawn>& obstacles = {});
    void SpawnFlyMode();
    void SpawnReservedMode();
    void GenerateFlyMode(const std::vector<Spawn>& obstacles, engine::SceneObject* section);
    static std::vector<Spawn> GetSectionByChance(const std::vector<Spawn>& list, int chance);
    static std::vector<Spawn> GetSectionByDiffLevel(const std::vector<Spawn>& list, int level);
    static std::vector<Spawn> GetSectionDefaults(const std::vector<Spawn>& list);
    static std::vector<Spawn> GetSectionObstacles(const std::vector<Spawn>& list);
    static std::vector<engine::Color>& Shuffle(std::vector<engine::Color>& colors);
    void UpdateScore();

    // The mode's name in preference keys ("Cave"...), empty for modes without levels.
    static std::string ModeName(GameMode mode);

    std::string TypeName() const override { return "GameController"; }

  private:
    engine::Routine GameOverRoutine(float delay);
    engine::Routine FinishRoutine(float delay);
    engine::Routine SwitchCameraRoutine(float delay);
    void PlaceCourse();
    void PlaceFinishSection();
    // Sets a copy's world height (x 0), keeping it under `obstacleBG` in the split mode.
    void Adopt(engine::SceneObject* copy);
    void SetLabel(const char* path, const std::string& text);
    void PlayEndSound();
    void PayCoinsAndBest();
    bool JumpPressed() const;
    bool IsLevelMode() const;
    engine::Vector3 BallPosition() const;
};

}  // namespace Lumora::Modules::Orbshift
