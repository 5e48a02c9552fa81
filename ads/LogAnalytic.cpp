/*
 * Keeps the single analytics back-end in a file-local pointer and passes each report on to it. The
 * Log methods reach it through Analytic(), which creates it when there is none, so they can be
 * called in any order and without set-up. Arguments go through unchanged, apart from the placement
 * of the two ad-show reports.
 */
#include "ads/LogAnalytic.h"

#include <memory>

#include "ads/DummyAnalytic.h"
#include "ads/OrvikServices.h"
#include "engine/core/Statics.h"

namespace Orvik {
namespace {

// Owns the back-end; null until something binds it, and again after the reset registered below.
std::unique_ptr<ILogAnalytic> _analytic;
// The flag exists only so that the registration runs during static initialization. Once the reset
// has run, the next report creates a new back-end.
[[maybe_unused]] const bool registered = engine::Statics::Register(&_analytic, [] { _analytic.reset(); });

// The reference holds until the pointer is reset, so callers use it at once and do not store it.
ILogAnalytic& Analytic() {
    LogAnalytic::InitAnalyticIfNeeded();
    return *_analytic;
}

}  // namespace

// Does nothing when a back-end is already bound, so repeated calls keep the same object and its
// state.
void LogAnalytic::InitAnalyticIfNeeded() {
    if (!_analytic) _analytic = std::make_unique<DummyAnalytic>();
}

// Unlike Analytic(), this never creates anything, so the caller must check for null. Ownership
// stays here.
ILogAnalytic* LogAnalytic::Bound() {
    return _analytic.get();
}

void LogAnalytic::LogLoginEvent() {
    Analytic().SendLoginEvent();
}
void LogAnalytic::LogCompleteSignUpEvent(std::string_view methodSignUp) {
    Analytic().SendCompleteSignUpEvent(methodSignUp);
}
void LogAnalytic::LogCompleteTutorialEvent(int tutorialID, bool success) {
    Analytic().SendCompleteTutorialEvent(tutorialID, success);
}
void LogAnalytic::LogInterstitialAdCallEvent() {
    Analytic().SendInterstitialAdCallEvent();
}
void LogAnalytic::LogInterstitialAdApiCalledEvent() {
    Analytic().SendInterstitialAdApiCalledEvent();
}
void LogAnalytic::LogInterstitialAdDisplayedEvent() {
    Analytic().SendInterstitialAdDisplayedEvent();
}
void LogAnalytic::LogRewardedAdCallEvent() {
    Analytic().SendRewardedAdCallEvent();
}
void LogAnalytic::LogRewardedAdApiCalledEvent() {
    Analytic().SendRewardedAdApiCalledEvent();
}
void LogAnalytic::LogRewardedAdDisplayedEvent() {
    Analytic().SendRewardedAdDisplayedEvent();
}
void LogAnalytic::LogRewardedAdCompleteEvent() {
    Analytic().SendRewardedAdCompleteEvent();
}
void LogAnalytic::LogLevelAchievedEvent(int level, int score) {
    Analytic().SendLevelAchievedEvent(level, score);
}
void LogAnalytic::LogAchievementUnlockedEvent(int contentID, int level) {
    Analytic().SendAchievementUnlockedEvent(contentID, level);
}
void LogAnalytic::LogBonusClaimedEvent(std::string_view bonusType) {
    Analytic().SendBonusClaimedEvent(bonusType);
}
// Only the placement is cleaned; the ad type reaches the back-end as given.
void LogAnalytic::LogAdShowMinorCustomEvent(std::string_view adType, std::string_view where) {
    ILogAnalytic& analytic = Analytic();
    analytic.SendAdShowMinorCustomEvent(adType, OrvikServices::ValidateEventName(where));
}
// Level and difficulty are passed on without a range check; as above, only the placement is
// cleaned.
void LogAnalytic::LogAdShowCustomEvent(std::string_view adType, int level, LevelDifficulty difficulty,
                                       std::string_view where) {
    ILogAnalytic& analytic = Analytic();
    analytic.SendAdShowCustomEvent(adType, level, difficulty, OrvikServices::ValidateEventName(where));
}
void LogAnalytic::LogAdOpenCustomEvent(std::string_view adType) {
    Analytic().SendAdOpenCustomEvent(adType);
}
void LogAnalytic::LogAdCompleteCustomEvent(std::string_view adType) {
    Analytic().SendAdCompleteCustomEvent(adType);
}
void LogAnalytic::LogLevelPassCustomEvent(int level, LevelDifficulty difficulty) {
    Analytic().SendLevelPassCustomEvent(level, difficulty);
}
void LogAnalytic::LogLevelFailCustomEvent(int level, LevelDifficulty difficulty) {
    Analytic().SendLevelFailCustomEvent(level, difficulty);
}

}  // namespace Orvik
