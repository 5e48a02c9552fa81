#pragma once
// Where the ads facade reports each step for analytics. The default reporter does nothing; the
// analytics facade binds its own at start-up, and tests bind a recorder.
#include <memory>
#include <string_view>

#include "ads/LevelDifficulty.h"

namespace Orvik {

class IAdAnalytics {
  public:
    virtual ~IAdAnalytics() = default;
    virtual void LogInterstitialAdCallEvent() {}
    virtual void LogInterstitialAdApiCalledEvent() {}
    virtual void LogInterstitialAdDisplayedEvent() {}
    virtual void LogRewardedAdCallEvent() {}
    virtual void LogRewardedAdApiCalledEvent() {}
    virtual void LogRewardedAdDisplayedEvent() {}
    virtual void LogRewardedAdCompleteEvent() {}
    virtual void LogAdShowMinorCustomEvent(std::string_view /*adType*/, std::string_view /*where*/) {}
    virtual void LogAdShowCustomEvent(std::string_view /*adType*/, int /*level*/,
                                      LevelDifficulty /*difficulty*/, std::string_view /*where*/) {}
    virtual void LogAdOpenCustomEvent(std::string_view /*adType*/) {}
    virtual void LogAdCompleteCustomEvent(std::string_view /*adType*/) {}
};

class AdAnalytics {
  public:
    // The bound reporter (the do-nothing one until something is bound; reset at every app start).
    static IAdAnalytics& Get();
    static void Bind(std::shared_ptr<IAdAnalytics> reporter);
};

}  // namespace Orvik
