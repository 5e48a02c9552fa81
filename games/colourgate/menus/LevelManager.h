#pragma once
// One grid of buttons: the level select of the current level mode (each level finished, next to
// play or closed), or the character shop (buy a character with coins, or wear one already bought).
// The manager sits on the grid's content rectangle and parents the buttons to it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "games/colourgate/save/GameInfo.h"
#include "games/colourgate/save/GameMode.h"
#include "games/colourgate/save/LevelType.h"

namespace engine {
class Button;
class Sprite;
class Text;
}  // namespace engine

namespace Lumora::Modules::Orbshift {

class LevelManager : public engine::Component {
  public:
    static LevelManager* Instance();

    // A shop button: children "PlayerImage", "LockPanel" and "LockPanel/Text".
    engine::Template uiButton;
    // A level button: children "Text" and "Checked".
    engine::Template uiLevelButton;
    LevelType levelType = LevelType::GamePlay;
    GameMode gameMode = GameMode::NormalMode;
    // Pictures of the next level to play, a finished level and a closed one.
    std::shared_ptr<engine::Sprite> activeSprite;
    std::shared_ptr<engine::Sprite> unlockSprite;
    std::shared_ptr<engine::Sprite> lockSprite;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> titleText;
    int currentLevel = 0;
    std::string appStoreUrl = " ";

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void UnlockCharacter(int index);
    void GotoLevelScene(int index);
    void UnlockByVideoAds();
    void ContinuePlay();
    void BackToPreviousScene();
    void RateToUnlock();
    void UpdateScoreText();

    void GeneratePlayButtons();
    void GenerateChallengeLevelUI();
    void GenerateReservedLevelUI();
    void GenerateCaveLevelUI();
    void GenerateFlyLevelUI();
    void GenerateSplitLevelUI();
    void ToogleShowInButton(engine::SceneObject* button, bool locked);
    void ToogleShowInLevel(engine::SceneObject* object, engine::Button* button, bool locked, int level);

    // The buttons of the grid, in table order.
    const std::vector<engine::Ref<engine::SceneObject>>& buttons() const { return _buttons; }

    std::string TypeName() const override { return "LevelManager"; }

  private:
    // Reads the current level mode and builds its grid (the title asks for a mode otherwise).
    void ShowLevelSelect();
    void GenerateLevelUI(const GameInfo::Levels& table);
    void ClearButtons();
    // The current mode's table, or null outside the level modes.
    const GameInfo::Levels* CurrentTable() const;

    std::vector<engine::Ref<engine::SceneObject>> _buttons;
};

}  // namespace Lumora::Modules::Orbshift
