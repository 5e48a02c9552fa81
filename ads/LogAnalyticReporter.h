#pragma once
// The ads facade's reporter that hands every step to the analytics facade; the SDK's load hook
// binds it at start-up.
#include "ads/AdAnalytics.h"

namespace Orvik {

class LogAnalyticReporter : public IAdAnalytics {
  public:
    void LogInterstitialAdCallEvent() override;
    void LogInterstitialAdApiCalledEvent() override;
    void LogInterstitialAdDisplayedEvent() override;
    void LogRewardedAdCallEvent() override;
    void LogRewardedAdApiCalledEvent() override;
    void LogRewardedAdDisplayedEvent() override;
    void LogRewardedAdCompleteEvent() override;
    void LogAdShowMinorCustomEvent(std::string_view adType, std::string_view where) override;
    void LogAdShowCustomEvent(std::string_view adType, int level, LevelDifficulty difficulty,
                              std::string_view where) override;
    void LogAdOpenCustomEvent(std::string_view adType) override;
    void LogAdCompleteCustomEvent(std::string_view adType) override;
};

}  // namespace Orvik
