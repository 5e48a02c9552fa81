/*
 * Puts the run live and offers two ways out of it. Set-up finds the shared GameManagerBird and
 * starts a routine that sets isPlay, the flag that the bird, the pipes and the background wait
 * for.
 */
#include "games/arcade/wingtap/Panel_InGameBird.h"

#include "app/NumScene.h"
#include "engine/ui/ButtonWiring.h"
#include "games/arcade/wingtap/UIsManager.h"

namespace Wingtap {

void Panel_InGameBird::OnStart() {
    gameManager = engine::FindFirst<GameManagerBird>();
    engine::WireButton(buttonMain, this, [this] { LoadMainScene(); });
    engine::WireButton(buttonReplay, this, [this] { LoadBirdScene(); });
    StartRoutine(StartRun());
}

engine::Routine Panel_InGameBird::StartRun() {
    co_await engine::Wait::Seconds(duration);
    // This covers the first start; after a continue PlayerBird::HoldAtStart sets isPlay itself.
    if (GameManagerBird* manager = gameManager.get()) manager->isPlay = true;
}

void Panel_InGameBird::LoadMainScene() {
    if (auto* window = engine::FindFirst<UIsManager>(true)) {
        window->LoadHomeMainBird();
        return;
    }
    engine::Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
}

void Panel_InGameBird::LoadBirdScene() {
    engine::Scenes::LoadScene(static_cast<int>(NumScene::WingtapScene));
}

}  // namespace Wingtap
