// The social platform stand-in: sign-in answered at the next dispatch, reports kept only while
// signed in, and the screens as a full-screen notice that swallows input until CLOSE.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "engine/services/SocialOverlay.h"
#include "engine/services/SocialPlatform.h"
#include "tests/engine/services/TextPainter.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Installs the platform once the engine member exists; answers then arrive as the tests run
// frames.
class SocialPlatformTest : public ::testing::Test {
  protected:
    SocialPlatformTest() { SocialPlatform::Install(); }

    // Press and release are fed in separate frames, so that each is seen as its own step of the
    // tap. The position comes from the overlay's own button rectangle and follows any change in
    // layout.
    void TapClose() {
        const Vector2 at = SocialOverlay::ButtonRect().center();
        Input::FeedPointerDown(0, at);
        engine.Frames(1);
        Input::FeedPointerUp(0, at);
        engine.Frames(1);
    }

    testing_support::BareEngine engine;
};

}  // namespace

// The callback has to wait for the next frame in both outcomes, so callers can finish their own
// setup before it runs.
TEST_F(SocialPlatformTest, ASignInIsAnsweredAtTheNextDispatchAndCanBeRefused) {
    std::vector<bool> answers;
    SocialPlatform::Authenticate([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    EXPECT_FALSE(SocialPlatform::IsAuthenticated());
    engine.Frames(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(SocialPlatform::IsAuthenticated());

    // Clears the sign-in and the call record, which is why the count at the end is 1 although this
    // test signs in twice.
    SocialPlatform::Reset();
    SocialPlatform::SetSignInAnswer(false);
    SocialPlatform::Authenticate([&](bool ok) { answers.push_back(ok); });
    engine.Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(SocialPlatform::IsAuthenticated());
    EXPECT_EQ(SocialPlatform::CountCalls("authenticate"), 1);
}

// A report made while signed out is answered with false and not kept, yet it still appears in the
// call record. That leaves two score calls but only one stored score.
TEST_F(SocialPlatformTest, ReportsCountOnlyWhileSignedInAndEveryCallIsRecorded) {
    std::vector<bool> answers;
    SocialPlatform::ReportScore(5, "board", [&](bool ok) { answers.push_back(ok); });
    SocialPlatform::Authenticate({});
    engine.Frames(1);
    // Four billion does not fit in a signed 32-bit integer, whose maximum is 2,147,483,647, so a
    // narrowed score would be caught.
    SocialPlatform::ReportScore(4'000'000'000LL, "board", [&](bool ok) { answers.push_back(ok); });
    SocialPlatform::ReportProgress("first", 100.0);
    engine.Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    // The refused score of 5 takes no slot, so index 0 holds the second score and index 1 the
    // progress report.
    ASSERT_EQ(SocialPlatform::reports().size(), 2u);
    EXPECT_EQ(SocialPlatform::reports()[0].score, 4'000'000'000LL);
    EXPECT_EQ(SocialPlatform::reports()[1].id, "first");
    EXPECT_EQ(SocialPlatform::CountCalls("reportScore"), 2);
    EXPECT_EQ(SocialPlatform::calls().back().name, "reportProgress");
}

TEST_F(SocialPlatformTest, AScreenListsTheRunsReportsAndSwallowsInputUntilClose) {
    // Begins an input frame on every engine frame, so that the pointer events fed by TapClose are
    // processed.
    Frame::AddHook(
        FrameHook::Input, [] { Input::BeginFrame(); }, -100);
    // This run has no window, and without this switch a screen would only be recorded, as the last
    // test shows.
    SocialPlatform::SetScreensHeadless(true);
    SocialPlatform::ShowLeaderboardUI();
    EXPECT_EQ(SocialPlatform::showing(), SocialScreen::None) << "nobody is signed in";
    SocialPlatform::Authenticate({});
    engine.Frames(1);
    SocialPlatform::ReportScore(42, "best");
    SocialPlatform::ReportProgress("first", 100.0);
    SocialPlatform::ShowLeaderboardUI();
    EXPECT_EQ(SocialPlatform::showing(), SocialScreen::Leaderboards);
    EXPECT_TRUE(Input::swallowed());
    services_test::TextPainter painter;
    SocialOverlay::Paint(painter);
    // The list holds the title, one line per score and the button. The progress report is absent
    // because it does not belong on the leaderboard screen.
    EXPECT_EQ(painter.texts, (std::vector<std::string>{"Leaderboards", "best: 42", "CLOSE"}));
    TapClose();
    EXPECT_EQ(SocialPlatform::showing(), SocialScreen::None);
    EXPECT_FALSE(Input::swallowed());
}

// A screen nobody could close must not open, or it would go on swallowing input for the rest of
// the run.
TEST_F(SocialPlatformTest, WithNoWindowAScreenIsOnlyRecorded) {
    SocialPlatform::Authenticate({});
    engine.Frames(1);
    SocialPlatform::ShowAchievementsUI();
    EXPECT_EQ(SocialPlatform::showing(), SocialScreen::None);
    EXPECT_FALSE(Input::swallowed());
    EXPECT_EQ(SocialPlatform::CountCalls("showAchievementsUI"), 1);
}
