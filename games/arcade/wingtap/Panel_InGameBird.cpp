#include "games/arcade/wingtap/Panel_InGameBird.h"

#include "app/NumScene.h"
#include "engine/ui/ButtonWiring.h"
#include "games/arcade/wingtap/UIsManager.h"

namespace Wingtap {

void Panel_InGameBird::Start() {
    gameManager = engine::FindObjectOfType<GameManagerBird>();
    engine::WireButton(buttonMain, this, [this] { LoadMainScene(); });
    engine::WireButton(buttonReplay, this, [this] { LoadBirdScene(); });
    StartCoroutine(StartRun());
}

engine::Routine Panel_InGameBird::StartRun() {
    co_await engine::WaitForSeconds(duration);
    if (GameManagerBird* manager = gameManager.get()) manager->isPlay = true;
}

void Panel_InGameBird::LoadMainScene() {
    if (auto* window = engine::FindObjectOfType<UIsManager>(true)) {
        window->LoadHomeMainBird();
        return;
    }
    engine::SceneManager::LoadScene(static_cast<int>(NumScene::MainScene));
}

void Panel_InGameBird::LoadBirdScene() {
    engine::SceneManager::LoadScene(static_cast<int>(NumScene::WingtapScene));
}

}  // namespace Wingtap
