/*
 * Connects the lose screen's buttons to the ways out of a finished run. Restart and home both zero
 * "CurrentScore" before a scene loads, home doing so inside GoHome. Continue leaves the score
 * alone and hands its reload to the rewarded ad call as a callback instead of running it here.
 */
#include "games/arcade/nightpilfer/NLLosePanel.h"

#include "ads/AdsManager.h"
#include "engine/store/Prefs.h"
#include "games/arcade/nightpilfer/NLPlayingPanel.h"
#include "games/arcade/nightpilfer/Ultilities.h"

using namespace engine;

namespace Nightpilfer {

void NLLosePanel::WireButtons() {
    auto wire = [](const Ref<Button>& button, std::function<void()> action) {
        if (!button) return;
        // Clearing first means that a repeated WireButtons call cannot leave two listeners that
        // both act on one click.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    };
    wire(RestartButton, [this] { RestartButtonClick(); });
    wire(HomeButton, [this] { HomeScenePresent(); });
    wire(ContinueButton, [this] { ContinueButtonClick(); });
}

void NLLosePanel::RestartButtonClick() {
    Prefs::SetInt("CurrentScore", 0);
    Ultilities::RestartButtonClick();
}

void NLLosePanel::HomeScenePresent() {
    GoHome();
}

void NLLosePanel::ContinueButtonClick() {
    // The reload keeps "CurrentScore", so the next run starts from the score this one ended with.
    auto reload = Orvik::Ads::OwnedAction(this, [] { Ultilities::RestartButtonClick(); });
    Orvik::PersistentSingleton<Orvik::Ads::AdsManager>::Instance()->ShowRewardedAd(
        reload, nullptr, 0, Orvik::LevelDifficulty::Normal, "");
}

}  // namespace Nightpilfer
