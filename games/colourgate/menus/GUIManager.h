#pragma once
// The scene changes, links, shares and about screen of a colour-gate menu or play scene. Scene
// changes asked through the delayed handlers wait `loadDelay` seconds of unscaled time after the
// latest request, so the click sound and the transition effect can play.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "games/colourgate/save/GameMode.h"

namespace engine {
class AudioClip;
class Button;
}  // namespace engine

namespace Lumora::Modules::Orbshift {

class GUIManager : public engine::Component {
  public:
    float loadDelay = 1;
    // Unscaled time of the latest delayed change.
    float delayTime = 0;
    std::string urlMoreGames = "";
    std::string levelName = "OB_Game";
    engine::Template transitionEffect;
    std::shared_ptr<engine::AudioClip> soundLoad;
    std::string soundSourceTag = "GameController";
    engine::Ref<engine::SceneObject> soundSource;
    std::string gameModeName = "OB_SelectGameLevel";
    std::string appStoreUrl = " ";
    std::string facebookUrl = " ";
    std::string shopSceneName = "OB_SelectCharacter";
    std::string homeSceneName = "OB_StartMenu";
    std::string selectGameLevelScene = "OB_SelectGameLevel";
    std::string wheelSceneName = "OB_WheelPrize";
    // Kept; not used.
    std::string reservedSceneName = "OB_GameReserved";
    engine::Ref<engine::SceneObject> canvasMenu;
    engine::Ref<engine::SceneObject> canvasAbout;
    // A decoration hidden while the about screen shows.
    engine::Ref<engine::SceneObject> circlePanel;
    // A screenshot share is under way.
    bool isProcessing = false;
    // The share-for-lives button.
    engine::Ref<engine::Button> buttonShare;

    void OnStart() override;

    void LoadLevel();
    void LoadGameModeScene();
    void LoadChallengeModeScene();
    void LoadReservedModeScene();
    void LoadCaveModeScene();
    void LoadFlyModeScene();
    void LoadSplitModeScene();
    void LoadWheelPrizeScene();
    void RestartLevel();
    void LoadURLMoreGames();

    void LoadMenuHomeGame();
    void GoToHomeScene();
    void GoToShopScene();
    void RateApp();
    void RateToUnlock();
    void OpenFacebookUrl();
    void OpenCanvasAbout();
    void CloseCanvasAbout();
    void OpenShareUI();
    void OpenShareUIForLives();
    void ShowLeaderBoard();
    void ShowAchievement();
    void ExitApp();
    void CloseLimitedPanel() {}
    bool CheckIsLimitedLives(GameMode mode) const;

    std::string TypeName() const override { return "GUIManager"; }

  private:
    // Stores the request time, starts `routine`, and plays the effect (when asked) and the click.
    void Delayed(engine::Routine routine, bool withEffect);
    engine::Routine AfterDelay(std::function<void()> action);
    engine::Routine ShareScreenshot();
    void Click();
};

}  // namespace Lumora::Modules::Orbshift
