#include "games/arcade/hoopglide/Panel_InGameDunk.h"

#include "app/NumScene.h"
#include "games/arcade/hoopglide/DunkButtons.h"
#include "games/arcade/hoopglide/GameManagerDunk.h"
#include "games/arcade/hoopglide/HGAudioManager.h"
#include "games/arcade/hoopglide/PlayerDunk.h"

using namespace engine;

namespace Hoopglide {

void LeaveForHub() {
    if (auto* sounds = FindObjectOfType<HGAudioManager>()) Destroy(sounds->gameObject());
    SceneManager::LoadScene(static_cast<int>(NumScene::MainScene));
}

void Panel_InGameDunk::Start() {
    gameManager = FindObjectOfType<GameManagerDunk>();
    if (GameObject* tagged = GameObject::FindWithTag("Player")) player = tagged->GetComponent<PlayerDunk>();
    if (!gameManager) Debug::LogError("Panel_InGameDunk: no GameManagerDunk in the scene");
    if (!player) Debug::LogError("Panel_InGameDunk: no object tagged \"Player\" with a PlayerDunk");
    engine::WireButton(buttonMain, this, [this] { LoadMainScene(); });
    engine::WireButton(buttonReplay, this, [this] { LoadBirdScene(); });
    StartCoroutine(CountDown());
}

Routine Panel_InGameDunk::CountDown() {
    float counter = duration;
    while (counter > 0.0f) {
        co_await WaitForSeconds(1.0f);
        counter -= 1.0f;
    }
    PlayGameDunk();
}

void Panel_InGameDunk::PlayGameDunk() {
    if (gameManager) gameManager->isPlay = true;
    if (player && player->thisRigidbody) player->thisRigidbody->SetBodyType(RigidbodyType2D::Dynamic);
}

void Panel_InGameDunk::LoadMainScene() {
    LeaveForHub();
}

void Panel_InGameDunk::LoadBirdScene() {
    SceneManager::LoadScene(static_cast<int>(NumScene::HoopglideScene));
}

}  // namespace Hoopglide
