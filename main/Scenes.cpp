// The app's scene table: every scene by build index and name. Indices 0 to 9 are fixed by NumScene;
// the colour-gate game's further scenes take 10 to 18 and the train game's 20 to 22 (its play scene
// must sit at 22, where its loading scene looks for it). A game not built yet has no entry: loading
// it logs and changes nothing.
#include "app/NumScene.h"
#include "app/shell/ShellScenes.h"
#include "engine/core/SceneManager.h"
#include "games/arcade/hoopglide/HoopglideScene.h"
#include "games/arcade/polewalker/PolewalkerScene.h"
#include "games/arcade/wingtap/WingtapScene.h"
#include "main/Setup.h"

namespace gamehub {

namespace {
void Add(NumScene index, const char* name, engine::SceneManager::Builder builder) {
    engine::SceneManager::Register(static_cast<int>(index), name, std::move(builder));
}
}  // namespace

void RegisterScenes() {
    engine::SceneManager::ClearTable();
    Add(NumScene::IntroScene, "IntroScene", AppShell::BuildIntroScene);
    Add(NumScene::MainScene, "MainScene", AppShell::BuildMainScene);
    Add(NumScene::WingtapScene, "WingtapScene", Wingtap::BuildWingtapScene);
    Add(NumScene::HoopglideScene, "HoopglideScene", Hoopglide::BuildHoopglideScene);
    Add(NumScene::PolewalkerScene, "PolewalkerScene", Polewalker::BuildPolewalkerScene);
}

}  // namespace gamehub
