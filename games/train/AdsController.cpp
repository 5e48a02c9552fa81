/*
 * Polls the game-over screen in OnFrame and asks for one rewarded ad when it shows, while two
 * public methods request ads directly. GameOverActive arms the offer and waiting_ marks a request
 * in flight; either answer clears both. Setting GameOverActive again arms another offer.
 */
#include "games/train/AdsController.h"

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Rumbleton {

using namespace engine;

namespace {

std::function<void()> Logs(AdsController* owner, const char* line, std::function<void()> also = {}) {
    return Orvik::Ads::OwnedAction(owner, [line, also] {
        Log::Info(line);
        // An empty std::function throws when called, and the button requests pass none.
        if (also) also();
    });
}

}  // namespace

void AdsController::OnFrame() {
    SceneObject* screen = GameOver.get();
    if (!screen || !screen->activeInHierarchy() || !GameOverActive || waiting_) return;
    auto* ads = Orvik::Ads::AdsManager::Instance();
    if (!ads) {
        Log::Warning("AdsController: no ads manager; no game-over offer");
        GameOverActive = false;
        return;
    }
    // Set before the request, because an answer delivered inside the call must have the last word;
    // set afterwards, it would stay true and block later offers.
    waiting_ = true;
    Ref<AdsController> self(this);
    auto done = [self] {
        self->GameOverActive = false;
        self->waiting_ = false;
    };
    ads->ShowRewardedAd(Logs(this, "Show Ads", done), Logs(this, "No Show Ads", done), 0,
                        Orvik::LevelDifficulty::Normal, "");
}

void AdsController::RewardAds() {
    if (auto* ads = Orvik::Ads::AdsManager::Instance()) {
        ads->ShowRewardedAd(Logs(this, "Show Ads"), Logs(this, "No Show Ads"), 0,
                            Orvik::LevelDifficulty::Normal, "");
    }
}

void AdsController::ShowInterstitial_Ads() {
    if (auto* ads = Orvik::Ads::AdsManager::Instance()) {
        ads->ShowInterstitialAd(Logs(this, "Show Ads"), Logs(this, "No Show Ads"), 0,
                                Orvik::LevelDifficulty::Normal, "");
    }
}

}  // namespace Rumbleton
