/*
 * Sends four test actions to the ads facade and shows their progress in the label. Each one writes
 * its label before the facade call, because a failure action can run inside that call and its text
 * must be the one that remains.
 */
#include "ads/AdTesting.h"

#include "ads/AdsManager.h"
#include "ads/AdsServices.h"

namespace Orvik::Example {
namespace {

Ads::AdsManager* Facade() {
    return PersistentSingleton<Ads::AdsManager>::Instance();
}

}  // namespace

void AdTesting::SetLabel(const char* label) {
    if (text) text->text = label;
}

void AdTesting::ShowBanner() {
    SetLabel("Show Banner");
    Facade()->ShowBanner();
}

void AdTesting::HideBanner() {
    SetLabel("Hide Banner");
    Facade()->HideBanner();
}

void AdTesting::ShowInter() {
    SetLabel("Begin Inter");
    Facade()->ShowInterstitialAd(Ads::OwnedAction(this, [this] { SetLabel("Success Inter"); }),
                                 Ads::OwnedAction(this, [this] { SetLabel("Failed Inter"); }), 1,
                                 LevelDifficulty::Normal, Ads::AdsServices::AdWhereHome);
}

void AdTesting::ShowReward() {
    SetLabel("Begin Reward");
    // With no rewarded video ready the facade tries an interstitial, so "Success Reward" can also
    // follow a closed interstitial.
    Facade()->ShowRewardedAd(Ads::OwnedAction(this, [this] { SetLabel("Success Reward"); }),
                             Ads::OwnedAction(this, [this] { SetLabel("Failed Reward"); }), 10,
                             LevelDifficulty::Hard, Ads::AdsServices::AdWhereHome);
}

}  // namespace Orvik::Example
