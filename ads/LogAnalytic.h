#pragma once
// The SDK's analytics facade: every report binds the logging back-end on first use (once per app
// run; a bound back-end is kept) and forwards to it. The two reports that carry a placement clean
// it through OrvikServices::ValidateEventName first.
#include <string_view>

#include "ads/ILogAnalytic.h"

namespace Orvik {

class LogAnalytic {
  public:
    static void InitAnalyticIfNeeded();
    // The bound back-end, none before the first report.
    static ILogAnalytic* Bound();

    static void LogLoginEvent();
    static void LogCompleteSignUpEvent(std::string_view methodSignUp);
    static void LogCompleteTutorialEvent(int tutorialID, bool success);
    static void LogInterstitialAdCallEvent();
    static void LogInterstitialAdApiCalledEvent();
    static void LogInterstitialAdDisplayedEvent();
    static void LogRewardedAdCallEvent();
    static void LogRewardedAdApiCalledEvent();
    static void LogRewardedAdDisplayedEvent();
    static void LogRewardedAdCompleteEvent();
    static void LogLevelAchievedEvent(int level, int score);
    static void LogAchievementUnlockedEvent(int contentID, int level);
    static void LogBonusClaimedEvent(std::string_view bonusType);
    static void LogAdShowMinorCustomEvent(std::string_view adType, std::string_view where);
    static void LogAdShowCustomEvent(std::string_view adType, int level, LevelDifficulty difficulty,
                                     std::string_view where);
    static void LogAdOpenCustomEvent(std::string_view adType);
    static void LogAdCompleteCustomEvent(std::string_view adType);
    static void LogLevelPassCustomEvent(int level, LevelDifficulty difficulty);
    static void LogLevelFailCustomEvent(int level, LevelDifficulty difficulty);
};

}  // namespace Orvik
