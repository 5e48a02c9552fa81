// The app's scene table: every scene by build index and name. Indices 0 to 9 are fixed by NumScene;
// the colour-gate game's further scenes take 10 to 18 and the train game's 20 to 22 (its play scene
// must sit at 22, where its loading scene looks for it, which is checked here); the first-person
// kit's test range takes 23 and 24, its yard 26 and menu 27; the framework's demo scene is 25. A game
// not built yet has no entry: loading it logs and changes nothing.
#include "app/NumScene.h"
#include "app/shell/ShellScenes.h"
#include "engine/core/Scenes.h"
#include "games/arcade/hoopglide/HoopglideScene.h"
#include "games/arcade/nightpilfer/NightpilferScene.h"
#include "games/arcade/polewalker/PolewalkerScene.h"
#include "games/arcade/wingtap/WingtapScene.h"
#include "games/colourgate/course/PlayScenes.h"
#include "games/colourgate/menus/LevelSelectScene.h"
#include "games/colourgate/menus/ShopScene.h"
#include "games/colourgate/menus/StartMenuScene.h"
#include "games/colourgate/menus/WheelScene.h"
#include "games/miningmerge/DigfuseScenes.h"
#include "games/platformer/TandemtrekScene.h"
#include "games/train/RumbletonScenes.h"
#include "kits/shooter/menu/KitMenuScene.h"
#include "kits/shooter/range/KitRangeScene.h"
#include "kits/shooter/yard/KitYardScene.h"
#include "main/Setup.h"
#include "rewards/demo/KVXDemoScene.h"

namespace gamehub {

namespace {
void Add(NumScene index, const char* name, engine::Scenes::Builder builder) {
    engine::Scenes::Register(static_cast<int>(index), name, std::move(builder));
}
}  // namespace

void RegisterScenes() {
    engine::Scenes::ClearTable();
    Add(NumScene::IntroScene, "IntroScene", AppShell::BuildIntroScene);
    Add(NumScene::MainScene, "MainScene", AppShell::BuildMainScene);
    Add(NumScene::NightpilferScene, "NightpilferScene", Nightpilfer::BuildNightpilferScene);
    Add(NumScene::WingtapScene, "WingtapScene", Wingtap::BuildWingtapScene);
    Add(NumScene::HoopglideScene, "HoopglideScene", Hoopglide::BuildHoopglideScene);
    Add(NumScene::PolewalkerScene, "PolewalkerScene", Polewalker::BuildPolewalkerScene);
    Add(NumScene::TandemtrekMainScene, "TandemtrekMainScene", Tandemtrek::BuildTandemtrekMainScene);
    Add(NumScene::SplashDigfuseScene, "SplashDigfuseScene", Digfuse::BuildSplashDigfuseScene);
    Add(NumScene::GameDigfuseScene, "GameDigfuseScene", Digfuse::BuildGameDigfuseScene);
    Add(NumScene::OB_StartMenu, "OB_StartMenu", Lumora::Modules::Orbshift::BuildStartMenuScene);
    engine::Scenes::Register(10, "OB_Game", Lumora::Modules::Orbshift::BuildGameScene);
    engine::Scenes::Register(11, "OB_SelectGameLevel", Lumora::Modules::Orbshift::BuildSelectGameLevelScene);
    engine::Scenes::Register(12, "OB_SelectCharacter", Lumora::Modules::Orbshift::BuildSelectCharacterScene);
    engine::Scenes::Register(13, "OB_WheelPrize", Lumora::Modules::Orbshift::BuildWheelPrizeScene);
    engine::Scenes::Register(14, "OB_GameChallenge", Lumora::Modules::Orbshift::BuildGameChallengeScene);
    engine::Scenes::Register(15, "OB_GameReserved", Lumora::Modules::Orbshift::BuildGameReservedScene);
    engine::Scenes::Register(16, "OB_GameCave", Lumora::Modules::Orbshift::BuildGameCaveScene);
    engine::Scenes::Register(17, "OB_GameColorFly", Lumora::Modules::Orbshift::BuildGameColorFlyScene);
    engine::Scenes::Register(18, "OB_GameSplit", Lumora::Modules::Orbshift::BuildGameSplitScene);
    engine::Scenes::Register(20, "MainMenuRumbleton", Rumbleton::BuildMainMenuRumbleton);
    engine::Scenes::Register(21, "LoadingScreenRumbleton", Rumbleton::BuildLoadingScreenRumbleton);
    engine::Scenes::Register(22, "GamePlayRumbleton", Rumbleton::BuildGamePlayRumbleton);
    engine::Scenes::Register(23, "KitRange", MossgateFPS::BuildKitRange);
    engine::Scenes::Register(24, "KitRangeTouch", MossgateFPS::BuildKitRangeTouch);
    engine::Scenes::Register(25, "KVXDemoScene", KVXDemo::BuildKVXDemoScene);
    engine::Scenes::Register(26, "KitYard", MossgateFPS::BuildKitYard);
    engine::Scenes::Register(27, "KitMenu", MossgateFPS::BuildKitMenu);
    Rumbleton::CheckPlaySceneIndex();
}

}  // namespace gamehub
