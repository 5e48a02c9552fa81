#pragma once
// The attribution service's back-end slot: every member does nothing, and nothing binds it.
#include "ads/ILogAnalytic.h"

namespace Orvik {

class AppsFlyerLogAnalytic : public ILogAnalytic {
  public:
    void SendLoginEvent() override {}
    void SendCompleteSignUpEvent(std::string_view /*methodSignUp*/) override {}
    void SendCompleteTutorialEvent(int /*tutorialID*/, bool /*success*/) override {}
    void SendInterstitialAdCallEvent() override {}
    void SendInterstitialAdApiCalledEvent() override {}
    void SendInterstitialAdDisplayedEvent() override {}
    void SendRewardedAdCallEvent() override {}
    void SendRewardedAdApiCalledEvent() override {}
    void SendRewardedAdDisplayedEvent() override {}
    void SendRewardedAdCompleteEvent() override {}
    void SendLevelAchievedEvent(int /*level*/, int /*score*/) override {}
    void SendAchievementUnlockedEvent(int /*contentID*/, int /*level*/) override {}
    void SendBonusClaimedEvent(std::string_view /*bonusType*/) override {}
    void SendAdShowMinorCustomEvent(std::string_view /*adType*/, std::string_view /*where*/) override {}
    void SendAdShowCustomEvent(std::string_view /*adType*/, int /*level*/, LevelDifficulty /*difficulty*/,
                               std::string_view /*where*/) override {}
    void SendAdOpenCustomEvent(std::string_view /*adType*/) override {}
    void SendAdCompleteCustomEvent(std::string_view /*adType*/) override {}
    void SendLevelPassCustomEvent(int /*level*/, LevelDifficulty /*difficulty*/) override {}
    void SendLevelFailCustomEvent(int /*level*/, LevelDifficulty /*difficulty*/) override {}
};

}  // namespace Orvik
