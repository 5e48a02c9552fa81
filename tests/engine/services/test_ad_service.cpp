/*
 * Drives the ad service frame by frame and checks which events arrive, in which frame, and what
 * the overlay paints and accepts. Calls change states such as the ad on screen at once, but their
 * events wait for a later frame, when the fixture's handlers write lines like "2
 * interstitialReady" to the log. A test therefore makes its calls, runs frames and compares the
 * log. Service, input and time are static state, so behaviour is set before the calls that depend
 * on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdService.h"
#include "tests/engine/services/TextPainter.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// A bare engine with the ad service installed, every load resolving at the next dispatch and no ad
// closing by itself. Events are written down with the frame they arrived in.
class AdServiceTest : public ::testing::Test {
  protected:
    // The engine member is already built when this body runs. Install chooses a behaviour from its
    // mode, so the test's own timings are set after it.
    AdServiceTest() {
        AdService::Install("fill");
        AdBehaviour behaviour;
        behaviour.loadSeconds = 0;
        behaviour.autoClose = false;
        AdService::SetBehaviour(behaviour);
        AdEvents& e = AdService::events();
        e.interstitialReady += [this] { Note("interstitialReady"); };
        e.interstitialLoadFailed += [this](AdError) { Note("interstitialLoadFailed"); };
        e.interstitialOpened += [this] { Note("interstitialOpened"); };
        e.interstitialShowFailed += [this](AdError) { Note("interstitialShowFailed"); };
        e.interstitialClosed += [this] { Note("interstitialClosed"); };
        // One event carries both directions, so the flag is turned into two names that the log can
        // tell apart.
        e.rewardedVideoAvailabilityChanged += [this](bool a) { Note(a ? "available" : "unavailable"); };
        e.rewardedVideoLoadFailed += [this](AdError) { Note("rewardedLoadFailed"); };
        e.rewardedVideoOpened += [this] { Note("rewardedOpened"); };
        e.rewardedVideoEnded += [this] { Note("rewardedEnded"); };
        e.rewardedVideoRewarded += [this](AdPlacement) { Note("rewarded"); };
        e.rewardedVideoClosed += [this] { Note("rewardedClosed"); };
        e.rewardedVideoShowFailed += [this](AdError) { Note("rewardedShowFailed"); };
        e.bannerLoaded += [this] { Note("bannerLoaded"); };
        e.bannerLoadFailed += [this](AdError) { Note("bannerLoadFailed"); };
    }

    // The frame number is read when the event arrives, not when the call was made, which lets
    // tests prove the delay.
    void Note(const std::string& what) { log.push_back(std::to_string(Time::frameCount()) + " " + what); }
    // Changes a copy of the current behaviour and sets it whole, so fields the caller leaves alone
    // keep their values. The plain function pointer accepts only lambdas without captures.
    void Configure(void (*change)(AdBehaviour&)) {
        AdBehaviour behaviour = AdService::behaviour();
        change(behaviour);
        AdService::SetBehaviour(behaviour);
    }
    // Init and one frame, so the first rewarded video is in and the log starts clean.
    void Started() {
        AdService::Init("k3y");
        engine.Frames(1);
        // Drops "1 available". A test that starts this way sees the answer to its first request in
        // frame 2.
        log.clear();
    }

    testing_support::BareEngine engine;
    std::vector<std::string> log;
};

TEST_F(AdServiceTest, EventsNeverFireInsideTheCallAndDuplicateLoadsMerge) {
    Started();
    const int frame = Time::frameCount();
    AdService::LoadInterstitial();
    // The second load joins the one still pending, so a single ready event comes for both.
    AdService::LoadInterstitial();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(AdService::IsInterstitialReady());
    engine.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{std::to_string(frame + 1) + " interstitialReady"}));
    // An interstitial is already ready, so this load brings no further event, yet the call is
    // still counted: three calls, one event.
    AdService::LoadInterstitial();
    engine.Frames(2);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(AdService::CountCalls("loadInterstitial"), 3);
}

TEST_F(AdServiceTest, RewardedVideosLoadByThemselvesAfterInit) {
    AdService::Init("k3y");
    EXPECT_FALSE(AdService::IsRewardedVideoAvailable());
    engine.Frames(1);
    EXPECT_TRUE(AdService::IsRewardedVideoAvailable());
    EXPECT_EQ(log, (std::vector<std::string>{"1 available"}));
}

TEST_F(AdServiceTest, NoFillFailsEachLoadAndRetriesRewardedVideosItself) {
    Configure([](AdBehaviour& b) {
        b.interstitialFill = false;
        b.rewardedFill = false;
        b.bannerFill = false;
        // With no delay a failed rewarded video is tried again by the next frame, so failures show
        // up in frames 1 and 2 without another call.
        b.rewardedRetrySeconds = 0;
    });
    AdService::Init("k3y");
    AdService::LoadInterstitial();
    AdService::LoadBanner(AdBannerSize::Smart, AdBannerPosition::Top);
    engine.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1 interstitialLoadFailed", "1 rewardedLoadFailed",
                                             "1 bannerLoadFailed"}));
    engine.Frames(1);
    EXPECT_EQ(log.back(), "2 rewardedLoadFailed");
    EXPECT_FALSE(AdService::IsInterstitialReady());
}

// A load without Init is still answered, through the failure event of the next frame.
TEST_F(AdServiceTest, LoadsBeforeInitFail) {
    AdService::LoadInterstitial();
    engine.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1 interstitialLoadFailed"}));
}

TEST_F(AdServiceTest, ShowingConsumesTheAdAndKeepsOneAdOnScreenWithInputSwallowed) {
    Started();
    AdService::LoadInterstitial();
    engine.Frames(1);
    ASSERT_TRUE(AdService::IsInterstitialReady());
    AdService::ShowInterstitial();
    // The ad on screen, the swallowed input and the spent interstitial are all visible before any
    // frame has run; just the events wait.
    EXPECT_EQ(AdService::showing(), AdKind::Interstitial);
    EXPECT_TRUE(Input::swallowed());
    EXPECT_FALSE(AdService::IsInterstitialReady());
    EXPECT_FALSE(AdService::IsRewardedVideoAvailable()) << "nothing is ready while an ad is on screen";
    AdService::ShowRewardedVideo();
    engine.Frames(1);
    // Frame 1 was the start and frame 2 the interstitial load, so this refused show is reported in
    // frame 3 and the close below in frame 4.
    EXPECT_EQ(log.back(), "3 rewardedShowFailed");
    AdService::CloseAd();
    EXPECT_FALSE(Input::swallowed());
    engine.Frames(1);
    EXPECT_EQ(log.back(), "4 interstitialClosed");
    // A shown interstitial is spent and is not loaded again by itself, unlike rewarded videos.
    EXPECT_FALSE(AdService::IsInterstitialReady());
    EXPECT_TRUE(AdService::IsRewardedVideoAvailable());
}

TEST_F(AdServiceTest, ShowWithNothingLoadedFails) {
    AdService::ShowInterstitial();
    engine.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1 interstitialShowFailed"}));
    EXPECT_EQ(AdService::showing(), AdKind::None);
}

TEST_F(AdServiceTest, NoShowReportsReadyThenFailsTheShow) {
    // Loads still succeed in this mode; the failure appears only when an ad is shown.
    Configure([](AdBehaviour& b) { b.showFails = true; });
    Started();
    AdService::LoadInterstitial();
    engine.Frames(1);
    ASSERT_TRUE(AdService::IsInterstitialReady());
    ASSERT_TRUE(AdService::IsRewardedVideoAvailable());
    log.clear();
    AdService::ShowInterstitial();
    AdService::ShowRewardedVideo();
    EXPECT_EQ(AdService::showing(), AdKind::None);
    engine.Frames(1);
    // The failed show uses up the rewarded video, and since loads take no time its replacement
    // arrives in the same frame. Hence "unavailable", the failure and "available" all carry frame
    // 3.
    EXPECT_EQ(log, (std::vector<std::string>{"3 interstitialShowFailed", "3 unavailable",
                                             "3 rewardedShowFailed", "3 available"}));
}

// Runs one rewarded video per case. closeFrame lists the events due in the frame after the close
// or skip, and later lists those due after that, written as "+2 name".
TEST_F(AdServiceTest, RewardedCloseDeliversTheRewardInTheChosenOrder) {
    struct Case {
        AdRewardOrder order;
        bool skip;
        std::vector<std::string> closeFrame;
        std::vector<std::string> later;
    };
    const std::vector<Case> cases = {
        {AdRewardOrder::RewardThenClose, false, {"rewardedEnded", "rewarded", "rewardedClosed"}, {}},
        {AdRewardOrder::CloseThenReward, false, {"rewardedEnded", "rewardedClosed", "rewarded"}, {}},
        {AdRewardOrder::RewardLate, false, {"rewardedEnded", "rewardedClosed"}, {"+2 rewarded"}},
        {AdRewardOrder::NoReward, false, {"rewardedClosed"}, {}},
        {AdRewardOrder::RewardThenClose, true, {"rewardedClosed"}, {}},
    };
    // Started once for all cases: each round relies on the video that loaded by itself when the
    // previous one closed.
    Started();
    for (const Case& c : cases) {
        AdBehaviour behaviour = AdService::behaviour();
        behaviour.rewardOrder = c.order;
        AdService::SetBehaviour(behaviour);
        ASSERT_TRUE(AdService::IsRewardedVideoAvailable());
        AdService::ShowRewardedVideo();
        // Lets the events of the opening pass, so the cleared log holds only what the close
        // causes.
        engine.Frames(1);
        log.clear();
        // A skip gives no reward and no ended event, even when the order is RewardThenClose.
        c.skip ? AdService::SkipAd() : AdService::CloseAd();
        engine.Frames(1);
        // Read after the frame has run, so it is the same number that Note wrote for the close.
        const int closeFrame = Time::frameCount();
        std::vector<std::string> expected;
        for (const auto& e : c.closeFrame) expected.push_back(std::to_string(closeFrame) + " " + e);
        // The late reward needs two more frames; the third would reveal an event that comes after
        // it.
        engine.Frames(3);
        // substr(3) cuts off "+2 ", so with the close in frame 10 "+2 rewarded" becomes "12
        // rewarded". The 2 is fixed here, so a case with another delay needs this line changed
        // too.
        for (const auto& e : c.later) expected.push_back(std::to_string(closeFrame + 2) + " " + e.substr(3));
        // The next video loads at once (loads take no time here).
        expected.push_back(std::to_string(closeFrame) + " available");
        std::sort(expected.begin(), expected.end());
        std::sort(log.begin(), log.end());
        EXPECT_EQ(log, expected) << "order " << static_cast<int>(c.order) << (c.skip ? " skipped" : "");
    }
}

TEST_F(AdServiceTest, SubscriptionsGoByTokenAndChangesDuringADispatchWaitForTheNext) {
    Started();
    AdEvents& e = AdService::events();
    int first = 0;
    int second = 0;
    int late = 0;
    int secondToken = 0;
    // secondToken is captured by reference because it gets its value only below, before the event
    // fires. This handler then removes one subscriber and adds another in the middle of the
    // dispatch.
    e.interstitialReady.Add([&] {
        ++first;
        e.interstitialReady.Remove(secondToken);
        e.interstitialReady.Add([&] { ++late; });
    });
    secondToken = e.interstitialReady.Add([&] { ++second; });
    AdService::LoadInterstitial();
    engine.Frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1) << "removed during the dispatch, still called in it";
    EXPECT_EQ(late, 0) << "added during the dispatch, not called in it";
}

TEST_F(AdServiceTest, BannerLoadsMergeAndTheLastPositionWins) {
    Started();
    AdService::LoadBanner(AdBannerSize::Smart, AdBannerPosition::Bottom);
    AdService::LoadBanner(AdBannerSize::Smart, AdBannerPosition::Top);
    engine.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"2 bannerLoaded"}));
    // Loading alone does not show a banner; DisplayBanner does.
    EXPECT_FALSE(AdService::bannerVisible());
    AdService::DisplayBanner();
    EXPECT_TRUE(AdService::bannerVisible());
    EXPECT_EQ(AdService::bannerPosition(), AdBannerPosition::Top);
    // The last recorded call is DisplayBanner, so the one before it is the second LoadBanner.
    EXPECT_EQ(AdService::calls()[AdService::calls().size() - 2].argument, "SMART TOP");
    AdService::HideBanner();
    EXPECT_FALSE(AdService::bannerVisible());
}

TEST_F(AdServiceTest, TheAppKeyIsKeptButNeverLoggedAndASecondInitIsIgnored) {
    // The capture starts before Init, so lines logged by Init itself are searched too.
    LogCapture capture;
    AdService::Init("7b0e93c4d");
    AdService::Init("other");
    EXPECT_EQ(AdService::appKey(), "7b0e93c4d");
    // The ignored second Init is still recorded as a call, while the key stays the first one.
    EXPECT_EQ(AdService::CountCalls("init"), 2);
    for (const auto& call : AdService::calls()) EXPECT_EQ(call.argument.find("7b0e93c4d"), std::string::npos);
    for (const auto& line : capture.texts()) EXPECT_EQ(line.find("7b0e93c4d"), std::string::npos);
}

TEST_F(AdServiceTest, TimingsRunInRealTimeWhileGameTimeIsStopped) {
    Configure([](AdBehaviour& b) {
        b.autoClose = true;
        b.closeAfterSeconds = 2;
    });
    Started();
    AdService::LoadInterstitial();
    engine.Frames(1);
    // Scaled time now stands still, so only real time can bring the ad to its close.
    Time::SetTimeScale(0);
    AdService::ShowInterstitial();
    engine.Seconds(1.5f);
    EXPECT_FALSE(AdService::closeEnabled());
    EXPECT_EQ(AdService::showing(), AdKind::Interstitial);
    // 1.5 and 0.6 seconds make 2.1, just past the two seconds set above.
    engine.Seconds(0.6f);
    EXPECT_EQ(AdService::showing(), AdKind::None);
    // The scale is static state and is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST(AdBehaviourModes, EachModeSetsItsBehaviour) {
    const auto fill = AdBehaviour::ForMode("fill");
    const auto nofill = AdBehaviour::ForMode("nofill");
    const auto noshow = AdBehaviour::ForMode("noshow");
    const auto skip = AdBehaviour::ForMode("skip");
    // Must hold before the results are dereferenced: an unknown mode gives an empty result, as the
    // last check shows.
    ASSERT_TRUE(fill && nofill && noshow && skip);
    EXPECT_TRUE(fill->interstitialFill && fill->rewardedFill && !fill->showFails);
    EXPECT_TRUE(!nofill->interstitialFill && !nofill->rewardedFill && !nofill->bannerFill);
    EXPECT_TRUE(noshow->showFails && noshow->interstitialFill);
    EXPECT_EQ(skip->rewardOrder, AdRewardOrder::NoReward);
    EXPECT_FALSE(AdBehaviour::ForMode("sometimes"));
}

TEST(AdServiceInstall, AnUnknownModeLogsAndFills) {
    // Built without the fixture, whose constructor would already have installed the service with a
    // known mode.
    testing_support::BareEngine engine;
    LogCapture capture;
    AdService::Install("sometimes");
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(AdService::behaviour().interstitialFill);
}

// Presses and releases in separate frames, so a tap takes two frames. The button's place is asked
// for at each tap.
void TapButton(testing_support::BareEngine& engine) {
    const Vector2 at = AdOverlay::ButtonRect().center();
    Input::FeedPointerDown(0, at);
    engine.Frames(1);
    Input::FeedPointerUp(0, at);
    engine.Frames(1);
}

TEST_F(AdServiceTest, TheOverlayShowsTheAdAndItsButtonClosesOrSkips) {
    // Starts the input's frame in the input phase, so the pointer events fed by TapButton are
    // taken in as the engine runs.
    Frame::AddHook(
        FrameHook::Input, [] { Input::BeginFrame(); }, -100);
    Started();
    AdService::LoadInterstitial();
    engine.Frames(1);
    AdService::ShowInterstitial();
    services_test::TextPainter painter;
    AdOverlay::Paint(painter);
    ASSERT_GE(painter.texts.size(), 2u);
    EXPECT_EQ(painter.texts[0], "Advertisement");
    EXPECT_EQ(painter.texts[1], "Interstitial");
    // Only a few frames have passed since the ad opened, so this tap must have no effect.
    TapButton(engine);
    EXPECT_EQ(AdService::showing(), AdKind::Interstitial) << "the close button waits about two seconds";
    engine.Seconds(2);
    TapButton(engine);
    EXPECT_EQ(AdService::showing(), AdKind::None);

    AdService::ShowRewardedVideo();
    // Long enough for the button to react but short of the video's countdown, so the tap counts as
    // a skip.
    engine.Seconds(2.1f);
    log.clear();
    TapButton(engine);
    EXPECT_EQ(AdService::showing(), AdKind::None);
    EXPECT_EQ(std::count(log.begin(), log.end(), std::to_string(Time::frameCount()) + " rewarded"), 0)
        << "a video left before its countdown gives no reward";
    EXPECT_NE(log.end(), std::find_if(log.begin(), log.end(),
                                      [](const std::string& s) { return s.ends_with("rewardedClosed"); }));

    // Gives the next video time to load by itself before it is shown.
    engine.Seconds(1);
    ASSERT_TRUE(AdService::IsRewardedVideoAvailable());
    AdService::ShowRewardedVideo();
    // Now past the countdown, so the same button closes the video with its reward.
    engine.Seconds(5.1f);
    log.clear();
    TapButton(engine);
    EXPECT_NE(log.end(), std::find_if(log.begin(), log.end(),
                                      [](const std::string& s) { return s.ends_with(" rewarded"); }));
}

TEST_F(AdServiceTest, ADisplayedBannerIsAStripAtItsPosition) {
    Started();
    AdService::LoadBanner(AdBannerSize::Smart, AdBannerPosition::Bottom);
    engine.Frames(1);
    AdService::DisplayBanner();
    services_test::TextPainter painter;
    AdOverlay::Paint(painter);
    // One label only, where the interstitial's overlay also names the kind of ad.
    EXPECT_EQ(painter.texts, (std::vector<std::string>{"Advertisement"}));
    // A bottom banner starts at y 0, since y is counted upwards from the lower edge of the screen.
    EXPECT_EQ(AdOverlay::BannerRect().y, 0.0f);
}

}  // namespace
