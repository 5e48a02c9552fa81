// The framework's ad adapter on the ad service beside the facade: answers with nothing ready, each
// request answered once, the events it only logs, and no calls after it is disabled or destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdKeySettings.h"
#include "ads/KVXIronSourceAdsNetwork.h"
#include "engine/services/AdService.h"
#include "tests/ads/AdsTestSupport.h"

using namespace engine;

namespace {

// Runs the adapter inside a full app, so the facade is using the same AdService at the same time.
// Actions handed to the adapter append a word to answers, and the tests compare that list to learn
// which action ran, in what order and how often.
class AdapterTest : public ::testing::Test {
  protected:
    AdapterTest() : app(ads_test::Settings()) {
        AdService::SetBehaviour(ads_test::Scripted());
        adapter = SceneObject::Create("Ads")->AddComponent<KVXIronSourceAdsNetwork>();
        app.Frames(1);
    }
    // The returned action holds a pointer to the fixture, so it may only run while the fixture is
    // alive.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { answers.push_back(what); };
    }
    // Starts from a copy of the current behaviour and changes only the two fill flags, leaving the
    // rest of the script as it was.
    void NothingFills() {
        AdBehaviour behaviour = AdService::behaviour();
        behaviour.interstitialFill = false;
        behaviour.rewardedFill = false;
        AdService::SetBehaviour(behaviour);
    }
    int AdapterLines() const {
        int n = 0;
        for (const auto& line : app.log().texts())
            n += line.rfind("[KVXIronSource] ", 0) == 0 || line.rfind("I got ", 0) == 0 ? 1 : 0;
        return n;
    }

    testing_support::TestApp app;
    // Belongs to its scene object, so it must not be used once that object has been destroyed.
    KVXIronSourceAdsNetwork* adapter = nullptr;
    std::vector<std::string> answers;
};

TEST_F(AdapterTest, InitStartsTheServiceWithTheFrameworkKeyWithoutLoggingIt) {
    // Drops what the start-up recorded, so the list below holds only the calls made by Init.
    AdService::ClearCalls();
    adapter->Init();
    std::vector<std::string> calls;
    for (const auto& c : AdService::calls())
        calls.push_back(c.argument.empty() ? c.name : c.name + " " + c.argument);
    // The order and the repeated validateIntegration are part of the expectation. The init entry
    // has no argument, so the key is not kept in the call record either.
    EXPECT_EQ(calls, (std::vector<std::string>{"validateIntegration", "engineVersion", "init",
                                               "validateIntegration", "shouldTrackNetworkState true"}));
    EXPECT_EQ(adapter->AppKey, Orvik::AdKeySettings::Get().frameworkIronSourceAppKey);
    // The search at the end relies on this: an empty key would be found at position 0 of any line
    // and fail the test for the wrong reason.
    EXPECT_FALSE(adapter->AppKey.empty());
    EXPECT_NE(AdService::appKey(), adapter->AppKey)
        << "the facade started the service first; the second is ignored";
    EXPECT_TRUE(app.log().Contains("[KVXIronSource] engine version " + AdService::EngineVersion()));
    for (const auto& line : app.log().texts())
        EXPECT_EQ(line.find(adapter->AppKey), std::string::npos) << line;
}

TEST_F(AdapterTest, WithNothingReadyEveryRequestIsAnsweredBeforeItReturns) {
    NothingFills();
    app.Frames(2);
    EXPECT_FALSE(adapter->IsRewardAdsReady());
    EXPECT_FALSE(adapter->IsFullAdsReady());
    // No frame runs between the request and the check, which shows that the failure action is
    // called inside ShowRewardAds and not queued for later.
    adapter->ShowRewardAds(Note("reward"), Note("fail"));
    EXPECT_EQ(answers, (std::vector<std::string>{"fail"}));
    // An interstitial request takes a single action, which also runs when there is nothing to
    // show, so the game carries on either way.
    adapter->ShowFullAds(Note("next"));
    EXPECT_EQ(answers, (std::vector<std::string>{"fail", "next"}));
    // More frames must not add a second answer from something left in a queue.
    app.Frames(3);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(AdapterTest, ARewardAfterDisableAndEnableRunsTheSuccessOnce) {
    ASSERT_TRUE(ads_test::WaitUntilReady(app, true));
    // Disabling drops the subscriptions and enabling makes them again. If they were doubled, the
    // single ad below would log its reward twice and the final count of 2 would be too high.
    adapter->SetEnabled(false);
    adapter->SetEnabled(true);
    adapter->ShowRewardAds(Note("reward"), Note("fail"));
    ASSERT_EQ(AdService::showing(), AdKind::RewardedVideo);
    AdService::CloseAd();
    app.Frames(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"reward"}));
    // Raised by hand with no request waiting: the event is still logged, giving the second of the
    // two expected lines, but there is no action left to run.
    AdService::Raise([](AdEvents& events) { events.rewardedVideoRewarded(AdPlacement{}); });
    app.Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"reward"})) << "a request is answered once";
    EXPECT_EQ(app.log().Count("[KVXIronSource] I got RewardedVideoAdRewardedEvent, amount = 1 name = Reward"),
              2);
}

TEST_F(AdapterTest, ClosesAndFailuresAnswerTheWaitingRequest) {
    // One way for an ad to end. configure alters a fresh script, close ends the ad, and answer is
    // the only word expected afterwards. The lambdas in the table capture nothing, which is what
    // lets them convert to plain function pointers.
    struct Case {
        const char* what;
        void (*configure)(AdBehaviour&);
        bool rewarded;
        void (*close)();
        const char* answer;
    };
    // A close alone does not decide a rewarded request at once: a reward following the close still
    // gives "done", while one that comes too late gives "failed". In the two show-failed rows
    // close is empty because there is no ad to end.
    const Case cases[] = {
        {"interstitial closed", [](AdBehaviour&) {}, false, [] { AdService::CloseAd(); }, "done"},
        {"interstitial show failed", [](AdBehaviour& b) { b.showFails = true; }, false, [] {}, "done"},
        {"rewarded skipped", [](AdBehaviour&) {}, true, [] { AdService::SkipAd(); }, "failed"},
        {"rewarded late", [](AdBehaviour& b) { b.rewardOrder = AdRewardOrder::RewardLate; }, true,
         [] { AdService::CloseAd(); }, "failed"},
        {"rewarded close then reward", [](AdBehaviour& b) { b.rewardOrder = AdRewardOrder::CloseThenReward; },
         true, [] { AdService::CloseAd(); }, "done"},
        {"rewarded show failed", [](AdBehaviour& b) { b.showFails = true; }, true, [] {}, "failed"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that showFails or a reward order from an earlier row does
        // not carry over.
        AdBehaviour behaviour = ads_test::Scripted();
        c.configure(behaviour);
        AdService::SetBehaviour(behaviour);
        ASSERT_TRUE(ads_test::WaitUntilReady(app, c.rewarded)) << c.what;
        answers.clear();
        if (c.rewarded)
            adapter->ShowRewardAds(Note("done"), Note("failed"));
        else
            adapter->ShowFullAds(Note("done"));
        app.Frames(1);
        c.close();
        // Leaves room for events that come some frames after the close; comparing the whole list
        // then also rules out a second answer.
        app.Frames(6);
        EXPECT_EQ(answers, (std::vector<std::string>{c.answer})) << c.what;
    }
}

TEST_F(AdapterTest, DemandOnlyInterstitialsAnswerAndTheBannerIsNeverReady) {
    adapter->ShowRewardAds(Note("done"), Note("failed"));
    answers.clear();
    // Both actions are set directly, so the raised events have something to answer without an
    // interstitial having been requested.
    adapter->onComplete = Note("done");
    adapter->onFail = Note("failed");
    AdService::Raise([](AdEvents& events) {
        events.bannerLoaded();
        events.demandOnlyInterstitialClosed("inst-1");
        events.demandOnlyInterstitialShowFailed("inst-2", AdError{7, "broken"});
    });
    app.Frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"done"})) << "the close answered; the failure found nothing";
    // bannerLoaded was raised above, and the adapter still reports no banner.
    EXPECT_FALSE(adapter->IsBannerReady());
    EXPECT_TRUE(
        app.log().Contains("[KVXIronSource] I got DemandOnlyInterstitialAdClosedEvent for instance inst-1"));
    EXPECT_TRUE(
        app.log().Contains("[KVXIronSource] I got DemandOnlyInterstitialAdShowFailedEvent for instance "
                           "inst-2, code :  7, description : "
                           "broken"));
}

// Raises six events in one batch and looks for a line from each. The texts are compared as they
// stand, including the two spaces after "code :" and the credits 5 and 10 taken from the map.
TEST_F(AdapterTest, OfferwallEventsWriteTheirLines) {
    AdService::Raise([](AdEvents& events) {
        events.offerwallOpened();
        events.offerwallCredited(AdCredits{{"credits", 5}, {"totalCredits", 10}});
        events.offerwallShowFailed(AdError{3, "none"});
        events.offerwallCreditsFailed(AdError{4, "later"});
        events.offerwallAvailable(true);
        events.offerwallClosed();
    });
    app.Frames(1);
    for (const char* line : {"I got OfferwallOpenedEvent",
                             "I got OfferwallAdCreditedEvent, current credits = 5 totalCredits = 10",
                             "I got OfferwallShowFailedEvent, code :  3, description : none",
                             "I got GetOfferwallCreditsFailedEvent, code :  4, description : later",
                             "I got OfferwallAvailableEvent, value = true", "I got OfferwallClosedEvent"})
        EXPECT_TRUE(app.log().Contains(line)) << line;
}

TEST_F(AdapterTest, ADisabledOrDestroyedAdapterHearsNothing) {
    auto raiseAll = [] {
        AdService::Raise([](AdEvents& events) {
            events.sdkInitializationCompleted();
            events.rewardedVideoRewarded(AdPlacement{});
            events.demandOnlyInterstitialClosed("x");
            events.offerwallOpened();
            events.impressionSuccess(AdImpressionData{});
        });
    };
    adapter->onComplete = Note("done");
    adapter->SetEnabled(false);
    // Start-up has already written adapter lines, so the checks compare against a count taken here
    // and not against zero.
    const int before = AdapterLines();
    raiseAll();
    app.Frames(1);
    EXPECT_EQ(AdapterLines(), before);
    adapter->SetEnabled(true);
    raiseAll();
    app.Frames(1);
    // The five raised events produce six lines. The same batch produced none while the adapter was
    // disabled, and the action still waiting from before is answered once.
    EXPECT_EQ(AdapterLines(), before + 6);
    EXPECT_EQ(answers, (std::vector<std::string>{"done"}));

    Destroy(adapter->sceneObject());
    // Destruction gets a frame to take effect before the events are raised again. From here on
    // only the log is read, not the adapter pointer.
    app.Frames(1);
    const int alive = AdapterLines();
    raiseAll();
    app.Frames(2);
    EXPECT_EQ(AdapterLines(), alive);
}

}  // namespace
