// The analytics facade: the logging back-end bound on first use, its exact lines, placement-name
// cleaning, the tablet test, and the ads facade reporting through it from start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/LogAnalytic.h"
#include "ads/OrvikServices.h"
#include "ads/PersistentSingleton.h"
#include "engine/core/Log.h"
#include "engine/services/AdService.h"
#include "tests/ads/AdsTestSupport.h"
#include "tests/support/TestApp.h"

using Difficulty = Orvik::LevelDifficulty;
using Orvik::LogAnalytic;
using Orvik::OrvikServices;

namespace {

// Searching with rfind from position 0 is a prefix test. It keeps the back-end's own lines in
// logging order and drops whatever else was logged.
std::vector<std::string> DummyLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& text : log.texts())
        if (text.rfind("[Dummy] ", 0) == 0) lines.push_back(text);
    return lines;
}

// Nothing is bound in a bare engine, so the first report has to bind the logging back-end before
// its line can be written. Lines are compared letter for letter, uneven punctuation included: the
// minor show line has two spaces before "Where", and the level pass line has no colon after
// "Level".
TEST(LogAnalyticFacade, TheFirstReportBindsTheLoggingBackEndOnceAndWritesItsLines) {
    testing_support::BareEngine engine;
    engine::LogCapture log;
    EXPECT_EQ(LogAnalytic::Bound(), nullptr);
    LogAnalytic::LogAdShowCustomEvent("rewarded_video", 0, Difficulty::Normal, "");
    // Taken after the first report, so the comparison further down shows that the later reports
    // didn't bind another one.
    Orvik::ILogAnalytic* bound = LogAnalytic::Bound();
    ASSERT_NE(bound, nullptr);
    LogAnalytic::LogAdShowMinorCustomEvent("interstitial", "  End Game  ");
    LogAnalytic::LogCompleteTutorialEvent(3, true);
    LogAnalytic::LogLevelPassCustomEvent(7, Difficulty::Hard);
    LogAnalytic::LogLevelFailCustomEvent(2, Difficulty::Easy);
    LogAnalytic::LogLevelAchievedEvent(4, 1200);
    LogAnalytic::LogAchievementUnlockedEvent(9, 1);
    LogAnalytic::LogCompleteSignUpEvent("mail");
    LogAnalytic::LogBonusClaimedEvent("daily");
    LogAnalytic::LogLoginEvent();
    LogAnalytic::LogAdOpenCustomEvent("interstitial");
    LogAnalytic::LogAdCompleteCustomEvent("rewarded_video");
    EXPECT_EQ(LogAnalytic::Bound(), bound) << "a bound back-end is kept";
    EXPECT_EQ(
        DummyLines(log),
        (std::vector<std::string>{
            "[Dummy] SendAdShowCustomEvent - AdType: rewarded_video, Level: 0, Difficulty: normal, Where: "
            "not_specified",
            "[Dummy] SendAdShowMinorCustomEvent - AdType: interstitial,  Where: end_game",
            "[Dummy] SendCompleteTutorialEvent - TutorialID: 3, Success: True",
            "[Dummy] SendLevelPassCustomEvent - Level 7, Difficulty: hard",
            "[Dummy] SendLevelFailCustomEvent - Level 2, Difficulty: easy",
            "[Dummy] SendLevelAchievedEvent - Level: 4, Score: 1200",
            "[Dummy] SendAchievementUnlockedEvent - ContentID: 9, Level: 1",
            "[Dummy] SendCompleteSignUpEvent - SignUpMethod: mail",
            "[Dummy] SendBonusClaimedEvent - BonusType: daily",
            "[Dummy] SendLoginEvent",
            "[Dummy] SendAdOpenCustomEvent - AdType: interstitial",
            "[Dummy] SendAdCompleteCustomEvent - AdType: rewarded_video",
        }));
}

// Outer spaces are trimmed, letters lowered and inner spaces turned into underscores, so "  End
// Game  " becomes "end_game". A hyphen, a dot or a tab rejects the whole name instead of being
// replaced. Accented letters in UTF-8 are kept and lowered too, while a lone 0xFF byte, which is
// never valid UTF-8, is rejected.
TEST(OrvikServicesRules, PlacementNamesAreCleanedForAnalytics) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"", "not_specified"},
        {"  End Game  ", "end_game"},
        {"end-game", "invalid_name"},
        {"a.b", "invalid_name"},
        {"Home", "home"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"level_2", "level_2"},
        {"tab\there", "invalid_name"},
        {"\xFF", "invalid_name"},
    };
    for (const Case& c : cases) EXPECT_EQ(OrvikServices::ValidateEventName(c.name), c.expected) << c.name;
    // A missing name gives the same result as an empty one.
    EXPECT_EQ(OrvikServices::ValidateEventName(std::nullopt), "not_specified");
    EXPECT_TRUE(OrvikServices::IsContainWhiteSpace("end game"));
    EXPECT_FALSE(OrvikServices::IsContainWhiteSpace("end_game"));
}

// Pixels alone don't decide: at 1080 by 1920 a last value of 400 gives no tablet and 300 does, so
// a lower value counts as a larger screen. Landscape passes as well, and a desktop is refused even
// at 100.
TEST(OrvikServicesRules, OnlyALargePhoneScreenIsATablet) {
    using Platform = OrvikServices::DevicePlatform;
    EXPECT_FALSE(OrvikServices::IsTablet({Platform::Android, 1080, 1920, 400}));
    EXPECT_TRUE(OrvikServices::IsTablet({Platform::Android, 1080, 1920, 300}));
    EXPECT_TRUE(OrvikServices::IsTablet({Platform::IPhone, 1920, 1080, 300}));
    EXPECT_FALSE(OrvikServices::IsTablet({Platform::Android, 700, 700, 50})) << "below 800 pixels";
    EXPECT_FALSE(OrvikServices::IsTablet({Platform::Desktop, 1080, 1920, 100}));
    testing_support::BareEngine engine;
    EXPECT_FALSE(OrvikServices::IsTablet());
}

// The expected paths are built from the current root, so the checks hold wherever the resource
// folder lies.
TEST(OrvikServicesRules, TheConfigPathsStartAtTheResourcesFolder) {
    const std::string root = engine::Resources::Root().string();
    EXPECT_EQ(OrvikServices::IRON_SOURCE_CONFIG_PATH(), root + "/ironsource_conf.json");
    EXPECT_EQ(OrvikServices::MAX_CONFIG_PATH(), root + "/max_conf.json");
    EXPECT_EQ(OrvikServices::APPS_FLYER_CONFIG_PATH(), root + "/appsflyer_conf.json");
}

// No recorder is bound here, so the reports reach the logging back-end. The missing video logs the
// first line and the attempt at an interstitial the second.
TEST(AdsFacadeAnalytics, AnArcadeRewardedRequestWithNothingReadyLogsItsCallLinesInOrder) {
    testing_support::TestApp app(ads_test::Settings());
    engine::AdBehaviour behaviour = ads_test::Scripted();
    behaviour.interstitialFill = false;
    behaviour.rewardedFill = false;
    engine::AdService::SetBehaviour(behaviour);
    app.Frames(3);
    // Start-up may have logged lines already, so only those from this index on are compared: with
    // 3 lines before the request, the slice starts at index 3.
    const std::size_t before = DummyLines(app.log()).size();
    bool failed = false;
    Orvik::PersistentSingleton<Orvik::Ads::AdsManager>::Instance()->ShowRewardedAd(
        [] {}, [&failed] { failed = true; }, 0, Difficulty::Normal, "");
    // No frame has passed since the request, so the failure action must have run inside the call.
    EXPECT_TRUE(failed);
    const auto lines = DummyLines(app.log());
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
        (std::vector<std::string>{"[Dummy] SendRewardedAdCallEvent", "[Dummy] SendInterstitialAdCallEvent"}));
}

// A ready video is shown without trying an interstitial, so there is a single call line. The empty
// placement reaches both show lines as "not_specified".
TEST(AdsFacadeAnalytics, AShownRewardedVideoLogsItsShowLinesWithTheCleanedPlacement) {
    testing_support::TestApp app(ads_test::Settings());
    engine::AdService::SetBehaviour(ads_test::Scripted());
    ASSERT_TRUE(ads_test::WaitUntilReady(app, true));
    const std::size_t before = DummyLines(app.log()).size();
    Orvik::PersistentSingleton<Orvik::Ads::AdsManager>::Instance()->ShowRewardedAd([] {}, [] {}, 0,
                                                                                   Difficulty::Normal, "");
    // The step gives the service a dispatch, so its displayed and opened lines are in the list
    // too. The video is never closed here, so no completion line follows.
    app.Frames(1);
    const auto lines = DummyLines(app.log());
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
        (std::vector<std::string>{
            "[Dummy] SendRewardedAdCallEvent",
            "[Dummy] SendAdShowMinorCustomEvent - AdType: rewarded_video,  Where: not_specified",
            "[Dummy] SendAdShowCustomEvent - AdType: rewarded_video, Level: 0, Difficulty: normal, Where: "
            "not_specified",
            "[Dummy] SendRewardedAdDisplayedEvent",
            "[Dummy] SendAdOpenCustomEvent - AdType: rewarded_video",
        }));
}

}  // namespace
