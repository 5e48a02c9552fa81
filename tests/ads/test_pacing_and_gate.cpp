/*
 * Tests how AdsGameManager paces interstitials and opens its date gate, and then the label of the
 * AdTesting panel. Before the unlock moment ShowAdsInterGame asks for an ad on every third call,
 * from that moment on at every call; a request is recognised by an InterstitialAdCall event in the
 * Recorder. The time comes from the app settings or from Clock::SetSource and has to be set before
 * the call that reads it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ads/AdTesting.h"
#include "ads/AdsGameManager.h"
#include "tests/ads/AdsTestSupport.h"

using namespace engine;

namespace {

// The shipped unlock moment: 2027-02-01 08:00:00 UTC.
constexpr std::int64_t kUnlock = 1801468800;

Clock::TimePoint At(std::int64_t seconds) {
    return Clock::TimePoint{std::chrono::seconds(seconds)};
}

// Creates a manager when there is none, so the next call after a destroyed one starts with a new
// component.
AdsGameManager* Manager() {
    if (AdsGameManager::Instance() == nullptr)
        SceneObject::Create("AdsGameManager")->AddComponent<AdsGameManager>();
    return AdsGameManager::Instance();
}

class PacingTest : public ::testing::Test {
  protected:
    void Start(std::optional<std::string> now) {
        app = std::make_unique<testing_support::TestApp>(ads_test::Settings(std::move(now)));
        AdService::SetBehaviour(ads_test::Scripted());
        // Bound once the app exists and before its first frames, so events from start-up onwards
        // are recorded.
        recorder = ads_test::Recorder::Bind();
        app->Frames(3);
    }
    // Game overs from `from` to `to`; the ones that asked for an interstitial.
    std::vector<int> GameOvers(int from, int to) {
        // The numbers only label the calls and do not set the counter: GameOvers(3, 3) makes one
        // call and returns {3} if that call raised the event count.
        std::vector<int> asked;
        for (int i = from; i <= to; ++i) {
            const int before = recorder->Count("InterstitialAdCall");
            Manager()->ShowAdsInterGame();
            if (recorder->Count("InterstitialAdCall") > before) asked.push_back(i);
        }
        return asked;
    }
    std::unique_ptr<testing_support::TestApp> app;
    std::shared_ptr<ads_test::Recorder> recorder;
};

TEST_F(PacingTest, BeforeTheUnlockMomentEveryThirdGameOverAsks) {
    Start("2027-01-10T12:00:00Z");
    EXPECT_EQ(GameOvers(1, 7), (std::vector<int>{3, 6}));
    EXPECT_TRUE(app->log().Contains("countAds3ngaydau 3"));
    EXPECT_TRUE(app->log().Contains("countAds1"));
    EXPECT_TRUE(app->log().Contains("countAds7"));
}

TEST_F(PacingTest, FromTheUnlockMomentEveryGameOverAsks) {
    // This is the unlock second itself, so the test also shows that the boundary belongs to the
    // unlocked side.
    Start("2027-02-01T08:00:00Z");
    EXPECT_EQ(GameOvers(1, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(app->log().Contains("countAdssau3ngay 1"));
    EXPECT_TRUE(app->log().Contains("countAds1"));
}

TEST_F(PacingTest, GameOversInDifferentScenesShareOneCounter) {
    Start("2027-01-10T12:00:00Z");
    EXPECT_TRUE(GameOvers(1, 2).empty());
    // The first manager has counted two game overs. The new one asks on its first call, so the
    // count is kept outside the component.
    Destroy(Manager()->sceneObject());
    app->Frames(1);
    ASSERT_EQ(AdsGameManager::Instance(), nullptr);
    EXPECT_EQ(GameOvers(3, 3), (std::vector<int>{3}));
}

TEST_F(PacingTest, ANewAppRunCountsFromZero) {
    Start("2027-01-10T12:00:00Z");
    GameOvers(1, 2);
    Start("2027-01-10T12:00:00Z");
    // The counter outlives a component but not an app run. Had it stayed at 2, the first call
    // below would have asked for an ad.
    EXPECT_EQ(AdsGameManager::countAds, 0);
    EXPECT_TRUE(GameOvers(1, 2).empty());
}

TEST_F(PacingTest, TheGateOpensExactlyAtTheUnlockSecond) {
    Start(std::nullopt);
    struct Case {
        std::int64_t now;
        bool open;
    };
    for (const Case c : {Case{kUnlock - 1, false}, Case{kUnlock, true}, Case{kUnlock + 86400, true}}) {
        // The case is captured by value because the source stays installed after the loop variable
        // is gone.
        Clock::SetSource([c] { return At(c.now); });
        EXPECT_EQ(Manager()->CheckDayToUnlockModes(), c.open) << c.now;
    }
    EXPECT_EQ(Manager()->InputTime(), kUnlock);
}

TEST_F(PacingTest, MomentsAfter2038AreStillExact) {
    Start(std::nullopt);
    AdsGameManager* manager = Manager();
    manager->yearInput = 2040;
    manager->monthInput = 2;
    manager->dateInput = 29;
    manager->hourInput = 23;
    // Above 2147483647, the largest signed 32-bit value, so the calculation must stay in 64 bits
    // throughout. The 29th of February also checks that a leap day is accepted.
    const std::int64_t moment = 2214169200;
    EXPECT_EQ(manager->InputTime(), moment);
    Clock::SetSource([] { return At(moment); });
    EXPECT_TRUE(manager->CheckDayToUnlockModes());
}

TEST_F(PacingTest, AnUnsetOrImpossibleDateIsAnErrorAndAClosedGate) {
    Start(std::nullopt);
    // A year past the unlock moment, so a closed gate cannot come from the date lying ahead. Even
    // a date rolled over, such as 30 February read as 2 March, would be past and would open the
    // gate.
    Clock::SetSource([] { return At(kUnlock + 365 * 86400); });
    struct Case {
        int year, month, day, hour;
    };
    for (const Case c : {Case{0, 0, 0, 0}, Case{2027, 0, 1, 8}, Case{2027, 2, 0, 8}, Case{2027, 2, 30, 8},
                         Case{2027, 13, 1, 8}, Case{2027, 2, 1, 24}}) {
        Ref<SceneObject> object = SceneObject::Create("copy");
        AdsGameManager* manager = object->AddComponent<AdsGameManager>();
        manager->yearInput = c.year;
        manager->monthInput = c.month;
        manager->dateInput = c.day;
        manager->hourInput = c.hour;
        // A new capture for each case, so exactly one error line is tied to one check.
        LogCapture capture;
        EXPECT_FALSE(manager->CheckDayToUnlockModes())
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour;
        EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
        Destroy(object);
        app->Frames(1);
    }
}

TEST(UnlockResource, AMissingResourceIsAnErrorAndAClosedGate) {
    // Placed before the app, so the unlock date is already missing when the manager looks for it.
    ads_test::ResourceRoot root;
    testing_support::TestApp app(ads_test::Settings());
    LogCapture capture;
    AdsGameManager* manager = Manager();
    EXPECT_FALSE(manager->CheckDayToUnlockModes());
    EXPECT_FALSE(capture.texts(LogLevel::Error).empty());
}

}  // namespace

namespace {

TEST(AdTestPanel, TheLabelFollowsEachRequest) {
    testing_support::TestApp app(ads_test::Settings());
    AdBehaviour none = ads_test::Scripted();
    none.interstitialFill = false;
    none.rewardedFill = false;
    AdService::SetBehaviour(none);
    auto recorder = ads_test::Recorder::Bind();
    SceneObject* panel = SceneObject::Create("AdTesting");
    auto* testing = panel->AddComponent<Orvik::Example::AdTesting>();
    testing->text = SceneObject::Create("Label", panel->transform())->AddComponent<Text>();
    app.Frames(3);
    // Nothing fills, so the failure is reported inside the call and the label changes without a
    // frame passing.
    testing->ShowInter();
    EXPECT_EQ(testing->text->text, "Failed Inter");
    testing->ShowBanner();
    EXPECT_EQ(testing->text->text, "Show Banner");
    EXPECT_EQ(AdService::calls().back().name, "displayBanner");
    testing->HideBanner();
    EXPECT_EQ(testing->text->text, "Hide Banner");
    EXPECT_EQ(AdService::calls().back().name, "hideBanner");

    AdService::SetBehaviour(ads_test::Scripted());
    ASSERT_TRUE(ads_test::WaitUntilReady(app, true));
    // With an ad ready the label first reads "Begin Inter"; the outcome replaces it only after the
    // close and the frames that deliver it.
    testing->ShowInter();
    EXPECT_EQ(testing->text->text, "Begin Inter");
    EXPECT_EQ(recorder->events.back(), "AdShow interstitial 1 1 'home'");
    AdService::CloseAd();
    app.Frames(2);
    EXPECT_EQ(testing->text->text, "Success Inter");

    ASSERT_TRUE(ads_test::WaitUntilReady(app, true));
    testing->ShowReward();
    EXPECT_EQ(testing->text->text, "Begin Reward");
    EXPECT_EQ(recorder->events.back(), "AdShow rewarded_video 10 2 'home'");
    // Skipping ends the video without a reward, which the panel reports as a failure.
    AdService::SkipAd();
    app.Frames(2);
    EXPECT_EQ(testing->text->text, "Failed Reward");
}

}  // namespace
