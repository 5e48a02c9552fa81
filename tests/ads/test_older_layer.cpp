/*
 * Exercises AdAssignment and IronSourceController while the facade works on the same AdService. A
 * request through AdAssignment stops time and sound while its ad shows; an event from the service
 * later restores both and runs the stored action. The tests end ads with CloseAd or SkipAd, step
 * frames by hand and compare notes taken at the moment an action ran. Both layers hear the same
 * events, so several checks are about which of them reacts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdAssignment.h"
#include "ads/AdsManager.h"
#include "ads/IronSourceController.h"
#include "ads/tools/AdsServices.h"
#include "engine/audio/AudioListener.h"
#include "engine/store/Prefs.h"
#include "tests/ads/AdsTestSupport.h"

using namespace engine;

namespace {

AdAssignment* Assignment() {
    return Tools::PersistentSingleton<AdAssignment>::Instance();
}
Orvik::Ads::AdsManager* Facade() {
    return Orvik::PersistentSingleton<Orvik::Ads::AdsManager>::Instance();
}

class OlderLayerTest : public ::testing::Test {
  protected:
    OlderLayerTest() : app(ads_test::Settings()) { AdService::SetBehaviour(ads_test::Scripted()); }
    // Edits the behaviour now in force, so successive calls add up: a flag set by an earlier call
    // stays set.
    void Configure(void (*change)(AdBehaviour&)) {
        AdBehaviour behaviour = AdService::behaviour();
        change(behaviour);
        AdService::SetBehaviour(behaviour);
    }
    // The facade started, then the older layer brought up by its first use, both past their first frames.
    void BothLayersUp() {
        app.Frames(1);
        Assignment();
        app.Frames(2);
        // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(ads_test::WaitUntilReady(app, true));
    }
    // Writes the frame, the action's name and the time scale in tenths, so 0.5 reads as "5" and 1
    // as "10", and adds " paused" while sound is paused. All of it is read when the action runs,
    // which lets one string show whether time was restored before the answer.
    std::function<void()> Note(const std::string& what) {
        return [this, what] {
            answers.push_back(std::to_string(Time::frameCount()) + " " + what + " at scale " +
                              std::to_string(static_cast<int>(Time::timeScale() * 10)) +
                              (AudioListener::pause() ? " paused" : ""));
        };
    }

    testing_support::TestApp app;
    std::vector<std::string> answers;
};

TEST_F(OlderLayerTest, FirstUseDisplaysTheBannerAndTheControllerSetsItselfUp) {
    app.Frames(1);
    Assignment();
    EXPECT_NE(SceneObject::Find("New Game Object"), nullptr);
    // The set-up is spread over frames: the banner is displayed in this one, and the position line
    // and the consent call are checked after the next.
    app.Frames(1);
    EXPECT_TRUE(app.log().Contains("Show banner"));
    EXPECT_EQ(AdService::CountCalls("displayBanner"), 1);
    app.Frames(1);
    EXPECT_TRUE(app.log().Contains("BannerPosition TOP"));
    EXPECT_EQ(AdService::CountCalls("init"), 1) << "the older layer never starts the service";
    EXPECT_EQ(AdService::calls().back().name, "setConsent");
}

TEST_F(OlderLayerTest, ConsentFollowsTheStoredAnswer) {
    struct Case {
        std::optional<int> npa;
        bool consent;
    };
    // Only 0 or an absent value counts as consent. The -1 case shows that the test is for zero and
    // not merely for a value other than 1.
    for (const Case c : {Case{0, true}, Case{std::nullopt, true}, Case{1, false}, Case{-1, false}}) {
        testing_support::TestApp run(ads_test::Settings());
        // The answer is stored before the controller is created, since the controller passes it on
        // while setting itself up. Deleting the key makes the absent case independent of what was
        // stored earlier.
        if (c.npa)
            Prefs::SetInt("npa", *c.npa);
        else
            Prefs::DeleteKey("npa");
        Tools::PersistentSingleton<IronSourceController>::Instance();
        run.Frames(1);
        ASSERT_TRUE(AdService::consent().has_value());
        EXPECT_EQ(*AdService::consent(), c.consent) << "npa " << (c.npa ? std::to_string(*c.npa) : "absent");
    }
}

// No frames run here, so the answer must reach the service inside the call, unlike the stored
// answer read at set-up.
TEST_F(OlderLayerTest, SetConsentPassesTheAnswerAtOnce) {
    Assignment()->SetConsent(false);
    EXPECT_EQ(AdService::consent(), false);
    Assignment()->SetConsent(true);
    EXPECT_EQ(AdService::consent(), true);
}

TEST_F(OlderLayerTest, NothingReadyRestoresTimeAndSoundBeforeTheCallReturns) {
    Configure([](AdBehaviour& b) {
        b.interstitialFill = false;
        b.rewardedFill = false;
    });
    app.Frames(3);
    const int loads = AdService::CountCalls("loadInterstitial");
    // A scale other than 1 tells restoring the earlier value apart from simply resetting it to 1.
    Time::SetTimeScale(0.5f);
    Assignment()->ShowInterstitial();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(AudioListener::pause());
    // With nothing to show, the request turns into one new load, ready for a later attempt.
    EXPECT_EQ(AdService::CountCalls("loadInterstitial"), loads + 1);
    EXPECT_TRUE(app.log().Contains("Show interstitial"));

    Assignment()->ShowRewardedVideo(Note("complete"), Note("fail"));
    EXPECT_EQ(answers, (std::vector<std::string>{std::to_string(Time::frameCount()) + " fail at scale 5"}));
    Assignment()->ShowRewardedVideo(Note("complete"));
    EXPECT_EQ(answers.size(), 1u) << "no failure action given";
    // The time scale is shared state outside the fixture, so it is put back by hand.
    Time::SetTimeScale(1);
}

TEST_F(OlderLayerTest, RewardedFallsBackToAnInterstitialAndItsCloseCompletesWithTimeRestoredFirst) {
    Configure([](AdBehaviour& b) { b.rewardedFill = false; });
    app.Frames(1);
    Assignment();
    app.Frames(2);
    ASSERT_TRUE(ads_test::WaitUntilReady(app));
    // No rewarded video is available but an interstitial is, so that is shown instead, and closing
    // it counts as completion although no reward event comes.
    Assignment()->ShowRewardedVideo(Note("complete"), Note("fail"), "retry");
    EXPECT_EQ(AdService::showing(), AdKind::Interstitial);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_TRUE(app.log().Contains("[IronSource] RewardedAd automatically load"));
    AdService::CloseAd();
    // The close is handled in this frame and the action runs in the next, hence closeFrame + 1.
    // The note reads scale 10 without " paused", so time and sound were restored before the action
    // was called.
    app.Frames(1);
    const int closeFrame = Time::frameCount();
    app.Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{std::to_string(closeFrame + 1) + " complete at scale 10"}));
}

TEST_F(OlderLayerTest, ARequestMadeWhilePausedRestoresThePause) {
    BothLayersUp();
    // The scale in force at the request is what gets restored. Here that is 0, so a game that was
    // already paused stays paused after the ad.
    Time::SetTimeScale(0);
    Assignment()->ShowInterstitial();
    AdService::CloseAd();
    app.Frames(3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(AudioListener::pause());
    Time::SetTimeScale(1);
}

TEST_F(OlderLayerTest, AShowThatFailsIsAnsweredWithTheFailureAndRestoresTimeAndSound) {
    Configure([](AdBehaviour& b) { b.showFails = true; });
    BothLayersUp();
    Assignment()->ShowRewardedVideo(Note("complete"), Note("fail"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    app.Frames(1);
    // A failed show follows the same timing as a close: the event arrives in this frame and the
    // failure action runs in the following one.
    const int failedFrame = Time::frameCount();
    app.Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{std::to_string(failedFrame + 1) + " fail at scale 10"}));
    EXPECT_FALSE(AudioListener::pause());

    ASSERT_TRUE(ads_test::WaitUntilReady(app));
    answers.clear();
    // showFails is still on from the start of the test, because Configure keeps earlier changes;
    // the interstitial below therefore fails as well.
    Configure([](AdBehaviour& b) { b.rewardedFill = false; });
    app.Frames(1);
    Assignment()->ShowInterstitial();
    app.Frames(3);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(app.log().Contains(
        "[IronSource] OnInterstitialAdShowFailedEvent: code: 520, description: The ad could "
        "not be shown"));
}

TEST_F(OlderLayerTest, TwoLayersOnOneServiceEachAnswerOnlyTheirOwnRequest) {
    BothLayersUp();
    // The older layer's own request, answered.
    Assignment()->ShowRewardedVideo(Note("older complete"), Note("older fail"));
    AdService::CloseAd();
    app.Frames(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].find("older complete") != std::string::npos);
    ASSERT_TRUE(ads_test::WaitUntilReady(app, true));

    // The facade's interstitial closes: both layers ask for the next one; only the facade answers.
    answers.clear();
    Facade()->ShowInterstitialAd(Note("facade reward"), Note("facade fail"), 0);
    const int loads = AdService::CountCalls("loadInterstitial");
    // Set after the ad is showing, so that it differs from whatever was saved earlier. If the
    // older layer restored its old value on this close, 0.7 would be overwritten.
    Time::SetTimeScale(0.7f);
    AdService::CloseAd();
    app.Frames(1);
    // Each layer asks for the next interstitial when it hears the close, which makes two loads for
    // a single ad.
    EXPECT_EQ(AdService::CountCalls("loadInterstitial"), loads + 2);
    app.Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].find("facade reward") != std::string::npos);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.7f) << "the older layer's earlier request does not complete again";
    Time::SetTimeScale(1);

    // A rewarded video through the facade, skipped: the facade fails; the older layer stays out.
    ASSERT_TRUE(ads_test::WaitUntilReady(app, true));
    answers.clear();
    Facade()->ShowRewardedAd(Note("facade reward"), Note("facade fail"), 0);
    AdService::SkipAd();
    app.Frames(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].find("facade fail") != std::string::npos);
}

TEST_F(OlderLayerTest, TheControllerRemovesItsSubscriptionsWhenDestroyed) {
    BothLayersUp();
    const std::size_t withBoth = AdService::events().interstitialClosed.size();
    Destroy(Tools::PersistentSingleton<IronSourceController>::Instance()->sceneObject());
    app.Frames(1);
    // Exactly one entry goes away; the facade's own subscription has to survive.
    EXPECT_EQ(AdService::events().interstitialClosed.size(), withBoth - 1);
}

}  // namespace
