/*
 * Wraps each full-screen ad request in a pause of the game. Pause records the running time scale
 * together with the caller's actions, then stops time and sound; the controller receives callbacks
 * that call Resume first and the caller's action after it. Banner calls and the consent setter
 * pause nothing.
 */
#include "ads/AdAssignment.h"

#include <memory>

#include "ads/IronSourceController.h"
#include "engine/audio/AudioListener.h"
#include "engine/services/AdService.h"

namespace {

// One request's pause: the time scale found when it began, and the caller's actions.
struct PausedRequest {
    float timeScale = 1.0f;
    std::function<void()> onComplete;
    std::function<void()> onFail;

    void Resume() const {
        engine::Time::SetTimeScale(timeScale);
        engine::AudioListener::SetPause(false);
    }
};

std::shared_ptr<PausedRequest> Pause(std::function<void()> onComplete, std::function<void()> onFail) {
    // The time scale is read here, before it is set to zero below. A game running at 0.5 therefore
    // returns to 0.5, not to 1.
    auto request = std::make_shared<PausedRequest>(
        PausedRequest{engine::Time::timeScale(), std::move(onComplete), std::move(onFail)});
    engine::AudioListener::SetPause(true);
    engine::Time::SetTimeScale(0.0f);
    return request;
}

IronSourceController* Controller() {
    return Tools::PersistentSingleton<IronSourceController>::Instance();
}

}  // namespace

void AdAssignment::OnStart() {
    ShowBanner();
}

void AdAssignment::ShowBanner() {
    engine::Log::Info("Show banner");
    Controller()->ShowBanner();
}

void AdAssignment::HideBanner() {
    engine::Log::Info("Hide banner");
}

void AdAssignment::ShowInterstitial(const std::string& where, int level) {
    engine::Log::Info("Show interstitial");
    const auto request = Pause(nullptr, nullptr);
    // Both outcomes get the same callback, since the game must go on whether the ad was shown or
    // failed.
    const auto resume = [request] { request->Resume(); };
    Controller()->ShowInterstitialAd(resume, resume, level, LevelDifficulty::Hard, where);
}

void AdAssignment::ShowRewardedVideo(std::function<void()> onComplete, std::function<void()> onFail,
                                     const std::string& where, int level) {
    engine::Log::Info("Show rewardedVideo");
    const auto request = Pause(std::move(onComplete), std::move(onFail));
    // The two callbacks share one record through the pointer. Resume comes first, so the caller's
    // action runs in moving time and may set a time scale of its own without having it
    // overwritten.
    const auto success = [request] {
        request->Resume();
        if (request->onComplete) request->onComplete();
    };
    const auto failure = [request] {
        request->Resume();
        if (request->onFail) request->onFail();
    };
    Controller()->ShowRewarded(success, failure, level, LevelDifficulty::Hard, where);
}

void AdAssignment::SetConsent(bool gdpr) {
    engine::AdService::SetConsent(gdpr);
}
