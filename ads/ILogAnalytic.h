/*
 * Separates the code that reports an event from the service that receives it. Callers pass plain
 * values and get nothing back, so they cannot learn from a call whether the event was delivered.
 * As the event methods are pure virtual, adding one here obliges each concrete back-end to
 * implement it.
 */
#pragma once
// An analytics back-end: one member per reported event.
#include <string_view>

#include "ads/LevelDifficulty.h"

namespace Orvik {

class ILogAnalytic {
  public:
    // Lets an owner delete a back-end through a pointer to this interface.
    virtual ~ILogAnalytic() = default;
    virtual void SendLoginEvent() = 0;
    // The view is borrowed from the caller; a back-end that keeps the text after returning must
    // copy it.
    virtual void SendCompleteSignUpEvent(std::string_view methodSignUp) = 0;
    virtual void SendCompleteTutorialEvent(int tutorialID, bool success) = 0;
    virtual void SendInterstitialAdCallEvent() = 0;
    virtual void SendInterstitialAdApiCalledEvent() = 0;
    virtual void SendInterstitialAdDisplayedEvent() = 0;
    virtual void SendRewardedAdCallEvent() = 0;
    virtual void SendRewardedAdApiCalledEvent() = 0;
    virtual void SendRewardedAdDisplayedEvent() = 0;
    virtual void SendRewardedAdCompleteEvent() = 0;
    virtual void SendLevelAchievedEvent(int level, int score) = 0;
    virtual void SendAchievementUnlockedEvent(int contentID, int level) = 0;
    virtual void SendBonusClaimedEvent(std::string_view bonusType) = 0;
    virtual void SendAdShowMinorCustomEvent(std::string_view adType, std::string_view where) = 0;
    virtual void SendAdShowCustomEvent(std::string_view adType, int level, LevelDifficulty difficulty,
                                       std::string_view where) = 0;
    virtual void SendAdOpenCustomEvent(std::string_view adType) = 0;
    virtual void SendAdCompleteCustomEvent(std::string_view adType) = 0;
    virtual void SendLevelPassCustomEvent(int level, LevelDifficulty difficulty) = 0;
    virtual void SendLevelFailCustomEvent(int level, LevelDifficulty difficulty) = 0;
};

}  // namespace Orvik
