/*
 * Chooses the opening view and handles the way back to the hub. The choice rests on a static flag
 * that survives reloading the scene, so a replay skips the home view.
 */
#include "games/arcade/wingtap/UIsManager.h"

#include "app/NumScene.h"
#include "games/arcade/wingtap/Panel_HomeBird.h"
#include "games/arcade/wingtap/Panel_TapBird.h"
#include "games/arcade/wingtap/WTAudioManager.h"

namespace Wingtap {

bool UIsManager::isInGame = false;

namespace {
// Nothing reads this constant; initialising it is what hands the reset of isInGame to
// engine::Statics.
[[maybe_unused]] const bool kRegistered =
    engine::Statics::Register(&UIsManager::isInGame, [] { UIsManager::isInGame = false; });
}  // namespace

void UIsManager::OnStart() {
    IngameBird();
}

void UIsManager::IngameBird() {
    if (!isInGame) {
        ShowSubView<Panel_HomeBird>();
        isInGame = true;
        return;
    }
    ShowSubView<Panel_TapBird>();
}

void UIsManager::LoadHomeMainBird() {
    if (auto* sounds = engine::FindFirst<WTAudioManager>()) engine::Destroy(sounds->sceneObject());
    // Cleared before leaving so that the next visit opens the home view again.
    isInGame = false;
    engine::Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
}

}  // namespace Wingtap
