/*
 * Passes each ad report with its arguments to the LogAnalytic method of the same name. It keeps no
 * state, so the first report made through it may be the one that creates the back-end. The
 * LogAnalytic:: prefix matters: without it, each method would call itself without end.
 */
#include "ads/LogAnalyticReporter.h"

#include "ads/LogAnalytic.h"

namespace Orvik {

void LogAnalyticReporter::LogInterstitialAdCallEvent() {
    LogAnalytic::LogInterstitialAdCallEvent();
}
void LogAnalyticReporter::LogInterstitialAdApiCalledEvent() {
    LogAnalytic::LogInterstitialAdApiCalledEvent();
}
void LogAnalyticReporter::LogInterstitialAdDisplayedEvent() {
    LogAnalytic::LogInterstitialAdDisplayedEvent();
}
void LogAnalyticReporter::LogRewardedAdCallEvent() {
    LogAnalytic::LogRewardedAdCallEvent();
}
void LogAnalyticReporter::LogRewardedAdApiCalledEvent() {
    LogAnalytic::LogRewardedAdApiCalledEvent();
}
void LogAnalyticReporter::LogRewardedAdDisplayedEvent() {
    LogAnalytic::LogRewardedAdDisplayedEvent();
}
void LogAnalyticReporter::LogRewardedAdCompleteEvent() {
    LogAnalytic::LogRewardedAdCompleteEvent();
}
// The placement goes on raw, since LogAnalytic cleans it; cleaning it here as well would do the
// work twice.
void LogAnalyticReporter::LogAdShowMinorCustomEvent(std::string_view adType, std::string_view where) {
    LogAnalytic::LogAdShowMinorCustomEvent(adType, where);
}
// Takes the reporter interface's argument order, which matches the facade's, so nothing is
// rearranged.
void LogAnalyticReporter::LogAdShowCustomEvent(std::string_view adType, int level, LevelDifficulty difficulty,
                                               std::string_view where) {
    LogAnalytic::LogAdShowCustomEvent(adType, level, difficulty, where);
}
void LogAnalyticReporter::LogAdOpenCustomEvent(std::string_view adType) {
    LogAnalytic::LogAdOpenCustomEvent(adType);
}
void LogAnalyticReporter::LogAdCompleteCustomEvent(std::string_view adType) {
    LogAnalytic::LogAdCompleteCustomEvent(adType);
}

}  // namespace Orvik
