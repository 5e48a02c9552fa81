/*
 * Turns each analytics call into one line of text and writes it to the information log. The event
 * methods build the line from a fixed prefix and their arguments, using Text and DifficultyName
 * for the values that cannot be joined directly, and pass it to Line. Nothing is stored, so the
 * calls are independent of each other and of their order.
 */
#include "ads/DummyAnalytic.h"

#include <string>

#include "engine/core/Log.h"

namespace Orvik {
namespace {

// The view often points at a temporary string built by the caller, which lives only until this
// call returns.
void Line(std::string_view text) {
    engine::Log::Info(text);
}

// The copy is needed because the standard library long had no + between a std::string and a
// string_view.
std::string Text(std::string_view text) {
    return std::string(text);
}

std::string DifficultyName(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Easy:
            return "easy";
        case LevelDifficulty::Normal:
            return "normal";
        case LevelDifficulty::Hard:
            return "hard";
    }
    // Reached only by a value outside the three names, which is then logged as its number: a
    // difficulty cast from 7 gives "7".
    return std::to_string(static_cast<int>(difficulty));
}

}  // namespace

void DummyAnalytic::SendLoginEvent() {
    Line("[Dummy] SendLoginEvent");
}
void DummyAnalytic::SendCompleteSignUpEvent(std::string_view methodSignUp) {
    Line("[Dummy] SendCompleteSignUpEvent - SignUpMethod: " + Text(methodSignUp));
}
void DummyAnalytic::SendCompleteTutorialEvent(int tutorialID, bool success) {
    // Joining the literal with a std::string first makes each later + a string join. For tutorial
    // 3 passed, the line ends "TutorialID: 3, Success: True".
    Line("[Dummy] SendCompleteTutorialEvent - TutorialID: " + std::to_string(tutorialID) +
         ", Success: " + (success ? "True" : "False"));
}
void DummyAnalytic::SendInterstitialAdCallEvent() {
    Line("[Dummy] SendInterstitialAdCallEvent");
}
void DummyAnalytic::SendInterstitialAdApiCalledEvent() {
    Line("[Dummy] SendInterstitialAdApiCalledEvent");
}
void DummyAnalytic::SendInterstitialAdDisplayedEvent() {
    Line("[Dummy] SendInterstitialAdDisplayedEvent");
}
void DummyAnalytic::SendRewardedAdCallEvent() {
    Line("[Dummy] SendRewardedAdCallEvent");
}
void DummyAnalytic::SendRewardedAdApiCalledEvent() {
    Line("[Dummy] SendRewardedAdApiCalledEvent");
}
void DummyAnalytic::SendRewardedAdDisplayedEvent() {
    Line("[Dummy] SendRewardedAdDisplayedEvent");
}
void DummyAnalytic::SendRewardedAdCompleteEvent() {
    Line("[Dummy] SendRewardedAdCompleteEvent");
}
void DummyAnalytic::SendLevelAchievedEvent(int level, int score) {
    Line("[Dummy] SendLevelAchievedEvent - Level: " + std::to_string(level) +
         ", Score: " + std::to_string(score));
}
void DummyAnalytic::SendAchievementUnlockedEvent(int contentID, int level) {
    Line("[Dummy] SendAchievementUnlockedEvent - ContentID: " + std::to_string(contentID) +
         ", Level: " + std::to_string(level));
}
void DummyAnalytic::SendBonusClaimedEvent(std::string_view bonusType) {
    Line("[Dummy] SendBonusClaimedEvent - BonusType: " + Text(bonusType));
}
void DummyAnalytic::SendAdShowMinorCustomEvent(std::string_view adType, std::string_view where) {
    Line("[Dummy] SendAdShowMinorCustomEvent - AdType: " + Text(adType) + ",  Where: " + Text(where));
}
void DummyAnalytic::SendAdShowCustomEvent(std::string_view adType, int level, LevelDifficulty difficulty,
                                          std::string_view where) {
    // An ad type "banner" at level 12, Hard, from "shop" ends "AdType: banner, Level: 12,
    // Difficulty: hard, Where: shop".
    Line("[Dummy] SendAdShowCustomEvent - AdType: " + Text(adType) + ", Level: " + std::to_string(level) +
         ", Difficulty: " + DifficultyName(difficulty) + ", Where: " + Text(where));
}
void DummyAnalytic::SendAdOpenCustomEvent(std::string_view adType) {
    Line("[Dummy] SendAdOpenCustomEvent - AdType: " + Text(adType));
}
void DummyAnalytic::SendAdCompleteCustomEvent(std::string_view adType) {
    Line("[Dummy] SendAdCompleteCustomEvent - AdType: " + Text(adType));
}
void DummyAnalytic::SendLevelPassCustomEvent(int level, LevelDifficulty difficulty) {
    // Level 4 on Easy ends "Level 4, Difficulty: easy"; a log search must allow for the missing
    // colon after Level.
    Line("[Dummy] SendLevelPassCustomEvent - Level " + std::to_string(level) +
         ", Difficulty: " + DifficultyName(difficulty));
}
void DummyAnalytic::SendLevelFailCustomEvent(int level, LevelDifficulty difficulty) {
    Line("[Dummy] SendLevelFailCustomEvent - Level " + std::to_string(level) +
         ", Difficulty: " + DifficultyName(difficulty));
}

}  // namespace Orvik
