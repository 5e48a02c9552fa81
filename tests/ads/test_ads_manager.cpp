/*
 * Runs the ads facade in a whole app against a scripted ad service and checks which of the
 * caller's two actions runs, in which frame, and what is reported. A request that finds nothing
 * ready is answered inside the call. One that was shown waits for the service's close or failure
 * and is answered one frame later. Time moves only when a test steps frames, so a typical scenario
 * sets the behaviour, waits for an ad, shows it, closes it and steps on. The last tests leave the
 * fixture and check how the facade object comes into being and how the ad is drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdKeySettings.h"
#include "ads/AdsManager.h"
#include "ads/AdsServices.h"
#include "engine/core/Frame.h"
#include "engine/render/Renderer.h"
#include "tests/ads/AdsTestSupport.h"

using namespace engine;

using Orvik::Ads::AdsManager;

namespace {

// Instance creates a facade where none exists, so in a bare engine this call has a side effect.
AdsManager* Facade() {
    return Orvik::PersistentSingleton<AdsManager>::Instance();
}

// An app run with the facade started over a scripted ad service, and what the caller's actions did.
class FacadeTest : public ::testing::Test {
  protected:
    // The service starts on the first frame, which hasn't run yet, so even its first load follows
    // the scripted behaviour.
    FacadeTest() : app(ads_test::Settings()) {
        AdService::SetBehaviour(ads_test::Scripted());
        recorder = ads_test::Recorder::Bind();
    }
    // Starts from the current behaviour, so settings that a test doesn't touch stay scripted.
    void Configure(void (*change)(AdBehaviour&)) {
        AdBehaviour behaviour = AdService::behaviour();
        change(behaviour);
        AdService::SetBehaviour(behaviour);
    }
    // The frame is read when the action runs, not when it is made, so an entry such as "12 reward"
    // also tells when the answer came.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { answers.push_back(std::to_string(Time::frameCount()) + " " + what); };
    }
    std::string At(int frame, const std::string& what) const { return std::to_string(frame) + " " + what; }

    testing_support::TestApp app;
    std::shared_ptr<ads_test::Recorder> recorder;
    std::vector<std::string> answers;
};

TEST_F(FacadeTest, StartsTheServiceOnItsFirstFrameInOrder) {
    ASSERT_NE(SceneObject::Find("[AdsManager]"), nullptr);
    EXPECT_FALSE(AdService::initialized());
    app.Frames(1);
    std::vector<std::string> calls;
    for (const auto& c : AdService::calls())
        calls.push_back(c.argument.empty() ? c.name : c.name + " " + c.argument);
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "validateIntegration", "shouldTrackNetworkState true",
                                               "loadBanner SMART BOTTOM", "loadInterstitial"}));
    EXPECT_EQ(AdService::appKey(), Orvik::AdKeySettings::Get().ironSourceAppKey);
    EXPECT_FALSE(AdService::appKey().empty());
    EXPECT_EQ(AdService::CountCalls("displayBanner"), 0) << "the facade never shows the banner by itself";
}

TEST_F(FacadeTest, NothingReadyFailsInsideTheCallAfterBothCallEvents) {
    Configure([](AdBehaviour& b) {
        b.interstitialFill = false;
        b.rewardedFill = false;
    });
    app.Frames(3);
    recorder->events.clear();
    const int loads = AdService::CountCalls("loadInterstitial");
    Facade()->ShowRewardedAd(Note("reward"), Note("fail"), 0, Orvik::LevelDifficulty::Normal, "");
    // No frame passes between request and check, so the failure must carry the current frame
    // number. The second call event comes from trying an interstitial in place of the missing
    // video, and that miss asks for one more load.
    EXPECT_EQ(answers, (std::vector<std::string>{At(Time::frameCount(), "fail")}));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"RewardedAdCall", "InterstitialAdCall"}));
    EXPECT_EQ(AdService::CountCalls("loadInterstitial"), loads + 1);

    Facade()->ShowRewardedAd(Note("reward"), nullptr, 0);
    app.Frames(2);
    EXPECT_EQ(answers.size(), 1u) << "no failure action: the request ends silently";
}

TEST_F(FacadeTest, RewardedFallsBackToAnInterstitialWhoseCloseIsASuccessOneFrameLater) {
    Configure([](AdBehaviour& b) { b.rewardedFill = false; });
    ASSERT_TRUE(ads_test::WaitUntilReady(app));
    recorder->events.clear();
    Facade()->ShowRewardedAd(Note("reward"), Note("fail"), 0);
    EXPECT_EQ(AdService::showing(), AdKind::Interstitial);
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"RewardedAdCall", "InterstitialAdCall", "AdShowMinor interstitial ''",
                                        "AdShow interstitial 0 1 ''"}));
    AdService::CloseAd();
    app.Frames(1);
    // The step above delivers the close. If that was frame 10, the answer must read "11 reward".
    const int closeFrame = Time::frameCount();
    EXPECT_TRUE(answers.empty()) << "no answer in the frame of the close";
    app.Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{At(closeFrame + 1, "reward")}));
}

// A reward counts whether it comes before or after the close, as long as it is there when the
// answer is made. A late reward or none means failure, and so does skipping, even under an order
// that rewards a closed video.
TEST_F(FacadeTest, TheRewardOrderDecidesTheAnswer) {
    struct Case {
        AdRewardOrder order;
        bool skip;
        const char* answer;
    };
    const Case cases[] = {
        {AdRewardOrder::RewardThenClose, false, "reward"}, {AdRewardOrder::CloseThenReward, false, "reward"},
        {AdRewardOrder::RewardLate, false, "fail"},        {AdRewardOrder::NoReward, false, "fail"},
        {AdRewardOrder::RewardThenClose, true, "fail"},
    };
    for (const Case& c : cases) {
        AdBehaviour behaviour = AdService::behaviour();
        behaviour.rewardOrder = c.order;
        AdService::SetBehaviour(behaviour);
        ASSERT_TRUE(ads_test::WaitUntilReady(app, true));
        answers.clear();
        Facade()->ShowRewardedAd(Note("reward"), Note("fail"), 0);
        ASSERT_EQ(AdService::showing(), AdKind::RewardedVideo);
        app.Frames(1);
        c.skip ? AdService::SkipAd() : AdService::CloseAd();
        app.Frames(1);
        const int closeFrame = Time::frameCount();
        // The extra frames would catch a second answer; the list must still hold just the one from
        // the frame after the close.
        app.Frames(4);
        EXPECT_EQ(answers, (std::vector<std::string>{At(closeFrame + 1, c.answer)}))
            << "order " << static_cast<int>(c.order) << (c.skip ? " skipped" : "");
    }
}

// Being ready is no promise that the show works. The failure takes the same delayed path as a
// close: nothing inside the call, then the failure action in the frame after the service reports
// it.
TEST_F(FacadeTest, AShowThatFailsAfterReportingReadyIsAnsweredWithTheFailureOneFrameLater) {
    Configure([](AdBehaviour& b) { b.showFails = true; });
    ASSERT_TRUE(ads_test::WaitUntilReady(app, true));
    Facade()->ShowInterstitialAd(Note("reward"), Note("fail"), 0);
    EXPECT_TRUE(answers.empty());
    app.Frames(1);
    const int failedFrame = Time::frameCount();
    app.Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{At(failedFrame + 1, "fail")}));

    ASSERT_TRUE(ads_test::WaitUntilReady(app, true));
    answers.clear();
    Facade()->ShowRewardedAd(Note("reward"), Note("fail"), 0);
    app.Frames(1);
    const int rewardedFailedFrame = Time::frameCount();
    app.Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{At(rewardedFailedFrame + 1, "fail")}));
}

TEST_F(FacadeTest, EachShownRequestIsAnsweredOnceAndOnlyTheLastShownIsStored) {
    ASSERT_TRUE(ads_test::WaitUntilReady(app));
    // The first ad is already loaded, so only later loads come back empty. The second request then
    // fails at once through its own action and leaves the first one stored for the close to
    // answer.
    Configure([](AdBehaviour& b) { b.interstitialFill = false; });
    Facade()->ShowInterstitialAd(Note("first reward"), Note("first fail"), 0);
    Facade()->ShowInterstitialAd(Note("second reward"), Note("second fail"), 0);
    EXPECT_EQ(answers, (std::vector<std::string>{At(Time::frameCount(), "second fail")}))
        << "the second found nothing ready";
    answers.clear();
    AdService::CloseAd();
    app.Frames(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ends_with("first reward"));
    // A stray close that reaches the facade later finds no request waiting.
    Orvik::AdHubFields::Raise(Orvik::Ads::AdsServices::hub().OnInterstitialAdCloseEvent);
    app.Frames(2);
    EXPECT_EQ(answers.size(), 1u);
}

// OwnedAction ties the callback to a component. The close is answered after the marker is gone, so
// the wrapped action must not run.
TEST_F(FacadeTest, AnActionWhoseOwnerIsGoneDoesNothing) {
    ASSERT_TRUE(ads_test::WaitUntilReady(app));
    SceneObject* owner = SceneObject::Create("Owner");
    struct Marker : Component {};
    Marker* marker = owner->AddComponent<Marker>();
    int ran = 0;
    Facade()->ShowInterstitialAd(Orvik::Ads::OwnedAction(marker, [&ran] { ++ran; }), nullptr, 0);
    Destroy(owner);
    AdService::CloseAd();
    app.Frames(3);
    EXPECT_EQ(ran, 0);
}

TEST_F(FacadeTest, InterstitialCloseRequestsTheNextOneBeforeTheFacadeIsTold) {
    ASSERT_TRUE(ads_test::WaitUntilReady(app));
    Facade()->ShowInterstitialAd(nullptr, nullptr, 0);
    const int loadsBefore = AdService::CountCalls("loadInterstitial");
    int loadsWhenTold = -1;
    auto& hub = Orvik::Ads::AdsServices::hub();
    // Keeps the facade's handler and puts a probe in front of it, which reads the load count at
    // the moment of the event and then passes the close on. The start value of -1 tells a probe
    // that never ran from a real count.
    const auto facadeHandler = hub.OnInterstitialAdCloseEvent;
    hub.OnInterstitialAdCloseEvent = [&] {
        loadsWhenTold = AdService::CountCalls("loadInterstitial");
        facadeHandler();
    };
    AdService::CloseAd();
    app.Frames(1);
    EXPECT_EQ(loadsWhenTold, loadsBefore + 1);
    EXPECT_TRUE(app.log().Contains("[IronSource] OnInterstitialAdCloseEvent"));
}

TEST_F(FacadeTest, ASecondFacadeDestroysItsOwnObjectAndTheFirstKeepsItsEvents) {
    app.Frames(1);
    AdsManager* first = Facade();
    Ref<SceneObject> copy = SceneObject::Create("copy");
    copy->AddComponent<AdsManager>();
    app.Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Facade(), first);
    ASSERT_TRUE(ads_test::WaitUntilReady(app));
    Facade()->ShowInterstitialAd(Note("reward"), nullptr, 0);
    AdService::CloseAd();
    app.Frames(3);
    // No answer would mean the second facade took the events with it when it went; two would mean
    // both had been listening.
    EXPECT_EQ(answers.size(), 1u);
}

// The first frame starts the service. The pause is passed on without another step, so it must be
// the last recorded call.
TEST_F(FacadeTest, PauseGoesToTheService) {
    app.Frames(1);
    Frame::SetAppPaused(true);
    ASSERT_FALSE(AdService::calls().empty());
    EXPECT_EQ(AdService::calls().back().name, "onApplicationPause");
    EXPECT_EQ(AdService::calls().back().argument, "true");
}

TEST(StartUp, TheLoadHookCreatesTheFacadeBeforeTheFirstSceneIsBuilt) {
    static bool seenByScene = false;
    // The static outlives one run of the test, so it is reset for repeated runs. The scene is
    // built while the app is constructed, which is why no frame is stepped before the check.
    seenByScene = false;
    testing_support::TestApp app(
        ads_test::Settings(std::nullopt, [] { seenByScene = SceneObject::Find("[AdsManager]") != nullptr; }));
    EXPECT_TRUE(seenByScene);
    SceneObject* facade = SceneObject::Find("[AdsManager]");
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->sceneHandle(), World::kPersistentScene);
    EXPECT_EQ(Facade(), facade->GetComponent<AdsManager>());
}

// A bare engine has no load hook, so the singleton makes the object itself. The longer name tells
// it from the hook's "[AdsManager]".
TEST(PersistentSingletonRules, InstanceCreatesANamedObjectKeptAcrossLoads) {
    testing_support::BareEngine engine;
    AdsManager* created = Facade();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->sceneObject()->name, "[PersistentSingleton-AdsManager]");
    EXPECT_EQ(created->sceneObject()->sceneHandle(), World::kPersistentScene);
    EXPECT_EQ(Facade(), created);
}

// The name given here shows that the existing copy was taken; a fresh one would carry the
// singleton's generated name.
TEST(PersistentSingletonRules, AnExistingCopyIsFoundAndTaken) {
    testing_support::BareEngine engine;
    {
        BuildScope scope;
        SceneObject::Create("Ads")->AddComponent<AdsManager>();
    }
    EXPECT_EQ(Facade()->sceneObject()->name, "Ads");
}

TEST(AdOverlayDrawing, TheAdCoversTheScreenWhileItShows) {
    testing_support::TestApp app(ads_test::Settings());
    AdService::SetBehaviour(ads_test::Scripted());
    ASSERT_TRUE(ads_test::WaitUntilReady(app));
    Framebuffer frame;
    Renderer::RenderFrame(frame);
    const Color32 before = frame.At(frame.width() / 2, frame.height() / 4);
    Facade()->ShowInterstitialAd(nullptr, nullptr, 0);
    Renderer::RenderFrame(frame);
    const Color32 page = frame.At(frame.width() / 2, frame.height() / 4);
    // The three channels together must stay under 120: 30 each passes with 90, 60 each fails with
    // 180. The check after it needs just one channel to differ from the scene.
    EXPECT_LT(page.r + page.g + page.b, 120);
    EXPECT_FALSE(page.r == before.r && page.g == before.g && page.b == before.b);
    AdService::CloseAd();
    app.Frames(1);
    Renderer::RenderFrame(frame);
    const Color32 after = frame.At(frame.width() / 2, frame.height() / 4);
    EXPECT_TRUE(after.r == before.r && after.g == before.g && after.b == before.b);
}

}  // namespace
