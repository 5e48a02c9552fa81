/*
 * Fills a bar over waitSeconds, then asks for a rewarded ad and loads the scene whose build index
 * was read from Prefs at start. OnFrame only moves the bar; the routine started in OnStart decides
 * when to go on. With or without an ads manager, loading goes through LoadChosen.
 */
#include "games/train/LoadingScreen.h"

#include <string>

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "games/train/GameManager.h"

namespace Rumbleton {

using namespace engine;

void LoadingScreen::OnStart() {
    CurrentScene = Prefs::GetInt(kSceneKey, 0);
    StartRoutine(ShowAdThenLoad());
}

void LoadingScreen::OnFrame() {
    elapsed_ += Time::deltaTime();
    if (Slider* slider = bar.get()) slider->SetValue(math::Clamp01(elapsed_ / waitSeconds));
}

Routine LoadingScreen::ShowAdThenLoad() {
    co_await Wait::Seconds(waitSeconds);
    auto* ads = Orvik::Ads::AdsManager::Instance();
    if (!ads) {
        Log::Warning("LoadingScreen: no ads manager; loading without an ad");
        LoadChosen();
        co_return;
    }
    auto load = Orvik::Ads::OwnedAction(this, [this] { LoadChosen(); });
    // The same action is passed for both outcomes, so the scene load does not depend on the ad
    // being watched.
    ads->ShowRewardedAd(load, load, 0, Orvik::LevelDifficulty::Normal, "");
}

void LoadingScreen::LoadChosen() {
    // A stored index that matches no scene leads to the menu, so the player is not left on this
    // screen.
    if (!Scenes::HasScene(CurrentScene)) {
        Log::Warning("LoadingScreen: no scene at build index " + std::to_string(CurrentScene));
        Scenes::LoadScene(GameManager::kMenuScene);
        return;
    }
    Scenes::LoadScene(CurrentScene);
}

}  // namespace Rumbleton
