#include "games/arcade/wingtap/UIsManager.h"

#include "app/NumScene.h"
#include "games/arcade/wingtap/Panel_HomeBird.h"
#include "games/arcade/wingtap/Panel_TapBird.h"
#include "games/arcade/wingtap/WTAudioManager.h"

namespace Wingtap {

bool UIsManager::isInGame = false;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::Statics::Register(&UIsManager::isInGame, [] { UIsManager::isInGame = false; });
}  // namespace

void UIsManager::Start() {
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
    if (auto* sounds = engine::FindObjectOfType<WTAudioManager>()) engine::Destroy(sounds->gameObject());
    isInGame = false;
    engine::SceneManager::LoadScene(static_cast<int>(NumScene::MainScene));
}

}  // namespace Wingtap
