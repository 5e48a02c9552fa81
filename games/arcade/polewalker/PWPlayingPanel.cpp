/*
 * Connects the panel's buttons to scene loads. Going home first destroys the objects that outlive
 * a reload, while replay leaves them in place for the reloaded scene.
 */
#include "games/arcade/polewalker/PWPlayingPanel.h"

#include "app/NumScene.h"
#include "games/arcade/polewalker/PWAudioManager.h"
#include "games/arcade/polewalker/StateManager.h"

using namespace engine;

namespace Polewalker {

void DestroyKeptObjects() {
    if (StateManager* state = StateManager::instance()) Destroy(state->sceneObject());
    if (auto* audio = FindFirst<PWAudioManager>()) Destroy(audio->sceneObject());
}

void PWPlayingPanel::OnStart() {
    if (HomeButton) {
        // Earlier listeners are dropped so that a click runs this handler alone.
        HomeButton->onClick.RemoveAllListeners();
        HomeButton->onClick.AddListener([this] { HomeMainScene(); });
    }
    if (RePlayButton) {
        RePlayButton->onClick.RemoveAllListeners();
        RePlayButton->onClick.AddListener([this] { RePlayPresent(); });
    }
}

void PWPlayingPanel::HomeMainScene() {
    // These objects survive scene loads, so they would otherwise follow the player into the hub.
    DestroyKeptObjects();
    Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
}

void PWPlayingPanel::RePlayPresent() {
    Scenes::LoadScene(static_cast<int>(NumScene::PolewalkerScene));
}

}  // namespace Polewalker
