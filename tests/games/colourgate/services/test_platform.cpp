// The colour-gate game's platform services: score reports only above the best, an achievement
// reported once per run, a refused sign-in that reports nothing and makes the screens sign in, the
// leaderboard notice from the start menu, and the array helper.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/SocialPlatform.h"
#include "games/colourgate/services/GPServices.h"
#include "games/colourgate/services/Routine.h"
#include "tests/support/TestApp.h"

using namespace engine;
using namespace Lumora::Modules::Orbshift;
using testing_support::TestApp;

namespace {

// The answer to a sign-in is read one frame after the request. A failed ASSERT in here leaves only
// this helper, and the calling test runs on.
void SignIn(TestApp& app) {
    GPServices::Instance().LoginGooglePlay();
    app.Frames(1);
    ASSERT_TRUE(GPServices::Instance().Authenticated());
}

}  // namespace

// The second argument is the best score so far. An equal score, 10 against 10, sends nothing,
// while 11 against 10 sends one report.
TEST(GPServices, AScoreIsReportedOnlyAboveTheBestAsA64BitValue) {
    TestApp app;
    SignIn(app);
    GPServices& services = GPServices::Instance();
    services.ReportScore(10, 10);
    EXPECT_EQ(SocialPlatform::CountCalls("reportScore"), 0);
    services.ReportScore(11, 10);
    ASSERT_EQ(SocialPlatform::reports().size(), 1u);
    EXPECT_EQ(SocialPlatform::reports()[0].score, std::int64_t{11});
    EXPECT_EQ(SocialPlatform::reports()[0].id, GPServices::kLeaderboardId);
}

// The attempt before signing in must not mark the achievement as unlocked, or the later one would
// be dropped as a repeat. After sign-in the first call reports full progress and the second is
// ignored.
TEST(GPServices, AnAchievementIsReportedOncePerRunAndPendingStepsAreDroppedUnreported) {
    TestApp app;
    GPServices& services = GPServices::Instance();
    services.UnlockAchievement("first_gate");
    EXPECT_EQ(SocialPlatform::CountCalls("reportProgress"), 0) << "not signed in";
    SignIn(app);
    services.UnlockAchievement("first_gate");
    services.UnlockAchievement("first_gate");
    ASSERT_EQ(SocialPlatform::CountCalls("reportProgress"), 1);
    EXPECT_EQ(SocialPlatform::reports()[0].progress, 100.0);
    services.IncrementAchievement("gates", 3);
    services.IncrementAchievement("gates", 2);
    // Steps for one id add up, 3 and 2 to 5. The flush then empties the list, and the report count
    // stays at 1.
    EXPECT_EQ(services.pendingIncrements().at("gates"), 5);
    services.FlushAchievements();
    EXPECT_TRUE(services.pendingIncrements().empty());
    EXPECT_EQ(SocialPlatform::CountCalls("reportProgress"), 1);

    app.Restart();
    EXPECT_TRUE(GPServices::Instance().unlockedAchievements().empty()) << "kept in memory for one run only";
}

TEST(GPServices, ARefusedSignInReportsNothingAndTheLeaderboardButtonSignsInInstead) {
    TestApp app;
    // The answer is set before the scene loads, because the start menu signs in by itself.
    SocialPlatform::SetSignInAnswer(false);
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_StartMenu"));
    app.Frames(2);
    EXPECT_EQ(SocialPlatform::CountCalls("authenticate"), 1) << "the service manager signs in once";
    EXPECT_FALSE(GPServices::Instance().Authenticated());
    GPServices::Instance().UnlockAchievement("first_gate");
    // A score of 50 over a best of 0 would qualify, so only the refused sign-in holds it back.
    GPServices::Instance().ReportScore(50, 0);
    EXPECT_TRUE(SocialPlatform::reports().empty());
    // While signed out the button asks for a sign-in, which brings the count to 2, and does not
    // open the leaderboard.
    ASSERT_TRUE(app.Press("buttonLeaderboard"));
    EXPECT_EQ(SocialPlatform::CountCalls("showLeaderboardUI"), 0);
    EXPECT_EQ(SocialPlatform::CountCalls("authenticate"), 2);

    SocialPlatform::SetSignInAnswer(true);
    // The achievements button also signs in when signed out. After a frame for the answer, the
    // next leaderboard press opens the screen.
    ASSERT_TRUE(app.Press("buttonAchievements"));
    app.Frames(1);
    ASSERT_TRUE(app.Press("buttonLeaderboard"));
    EXPECT_EQ(SocialPlatform::CountCalls("showLeaderboardUI"), 1);
}

// While the notice is open it swallows input, and closing it releases the input again, so the
// achievements button can be pressed next.
TEST(GPServices, TheLeaderboardNoticeOpensFromTheStartMenuAndClosesAgain) {
    TestApp app;
    SocialPlatform::SetScreensHeadless(true);
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_StartMenu"));
    app.Frames(2);
    ASSERT_TRUE(GPServices::Instance().Authenticated());
    ASSERT_TRUE(app.Press("buttonLeaderboard"));
    EXPECT_EQ(SocialPlatform::showing(), SocialScreen::Leaderboards);
    EXPECT_TRUE(Input::swallowed());
    SocialPlatform::CloseScreen();
    EXPECT_FALSE(Input::swallowed());
    ASSERT_TRUE(app.Press("buttonAchievements"));
    EXPECT_EQ(SocialPlatform::showing(), SocialScreen::Achievements);
    SocialPlatform::CloseScreen();
}

// Two entries grown by two make four, and the new ones hold no value, which is not the same as an
// empty string. A negative count leaves the size alone and logs one warning.
TEST(ArrayRoutine, IncreaseArrayAddsEmptyEntriesAndRefusesANegativeCount) {
    testing_support::BareEngine engine;
    std::vector<std::optional<std::string>> array{"a", "b"};
    Lumora::Modules::Orbshift::Routine::IncreaseArray(array, 2);
    EXPECT_EQ(array, (std::vector<std::optional<std::string>>{"a", "b", std::nullopt, std::nullopt}));
    LogCapture capture;
    Lumora::Modules::Orbshift::Routine::IncreaseArray(array, -1);
    EXPECT_EQ(array.size(), 4u);
    EXPECT_EQ(capture.texts(LogLevel::Warning).size(), 1u);
}
