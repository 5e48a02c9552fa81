/*
 * Holds play back for a countdown after the in-game view starts, then releases the player. OnStart
 * looks up the game manager and player before starting the countdown, because PlayGameDunk skips
 * whichever is missing. The way back to the hub is shared with the game-over view.
 */
#include "games/arcade/hoopglide/Panel_InGameDunk.h"

#include "app/NumScene.h"
#include "games/arcade/hoopglide/DunkButtons.h"
#include "games/arcade/hoopglide/GameManagerDunk.h"
#include "games/arcade/hoopglide/HGAudioManager.h"
#include "games/arcade/hoopglide/PlayerDunk.h"

using namespace engine;

namespace Hoopglide {

void LeaveForHub() {
    // With no sound manager found, the hub still loads.
    if (auto* sounds = FindFirst<HGAudioManager>()) Destroy(sounds->sceneObject());
    Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
}

void Panel_InGameDunk::OnStart() {
    gameManager = FindFirst<GameManagerDunk>();
    if (SceneObject* tagged = SceneObject::FindWithTag("Player")) player = tagged->GetComponent<PlayerDunk>();
    if (!gameManager) Log::Error("Panel_InGameDunk: no GameManagerDunk in the scene");
    if (!player) Log::Error("Panel_InGameDunk: no object tagged \"Player\" with a PlayerDunk");
    engine::WireButton(buttonMain, this, [this] { LoadMainScene(); });
    engine::WireButton(buttonReplay, this, [this] { LoadBirdScene(); });
    StartRoutine(CountDown());
}

Routine Panel_InGameDunk::CountDown() {
    float counter = duration;
    // Whole waits only: a duration of 1.5 waits two seconds, and 0 or less goes straight to play.
    while (counter > 0.0f) {
        co_await Wait::Seconds(1.0f);
        counter -= 1.0f;
    }
    PlayGameDunk();
}

void Panel_InGameDunk::PlayGameDunk() {
    if (gameManager) gameManager->isPlay = true;
    // A dynamic body responds to gravity and forces, so this comes only after the countdown, once
    // isPlay is set.
    if (player && player->thisRigidbody) player->thisRigidbody->SetBodyType(BodyType2D::Dynamic);
}

void Panel_InGameDunk::LoadMainScene() {
    LeaveForHub();
}

void Panel_InGameDunk::LoadBirdScene() {
    Scenes::LoadScene(static_cast<int>(NumScene::HoopglideScene));
}

}  // namespace Hoopglide
