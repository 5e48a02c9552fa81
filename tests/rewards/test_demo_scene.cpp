// The lucky wheel popup and the flat pages of the demo scene, driven as a player drives them.
#include <gtest/gtest.h>

#include <fstream>

#include "app/NumScene.h"
#include "engine/store/Prefs.h"
#include "framework/KVXUIManager/KVXViewManagement.h"
#include "rewards/KVXLuckyWheelManager.h"
#include "tests/ads/AdsTestSupport.h"
#include "tests/rewards/DemoSceneSupport.h"

using namespace engine;
using namespace demo_test;
using testing_support::TestApp;
using SpinStatus = KVXLuckyWheelManager::SpinStatus;
using KVXUIManagerV2::KVXPickerWheelPopUp;

namespace {

// A missing reference becomes readable text, so a comparison fails with a message and does not
// crash on null.
std::string Label(const Ref<Text>& text) {
    return text ? text->text : "<none>";
}

// Being visible is not enough: during the cooldown the free spin button stays on screen but is not
// interactable.
bool FreeSpinPressable(KVXPickerWheelPopUp* wheel) {
    SceneObject* free = wheel->buttonFreeSpin.get();
    return free && free->activeInHierarchy() && free->GetComponent<Button>()->interactable;
}

// A failed ASSERT here leaves only this helper, not the calling test. Ten seconds is ample for a
// spin whose RotateTime is 4.
void SpinToTheEnd(TestApp& app, KVXPickerWheelPopUp* wheel) {
    ASSERT_TRUE(app.Until([&] { return !wheel->spinning(); }, 10));
}

// Eight sectors are 45 degrees wide each, which fixes the angles of the lines and of the logged
// sector centres.
TEST(DemoWheel, GeneratedSectorsLinesAndTheirLog) {
    TestApp app(DemoRun());
    KVXPickerWheelPopUp* wheel = OpenWheel(app);
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->PickerWheelItemList.size(), 8u);
    ASSERT_EQ(wheel->LineList.size(), 8u);
    EXPECT_NEAR(wheel->LineList[7]->transform()->localEulerAngles().z, 315, 0.01);
    EXPECT_NEAR(wheel->LineList[0]->transform()->localEulerAngles().z, 0, 0.01);
    // A centre lies half a sector past its line: 22.5 for item 0, and 7 * 45 + 22.5 = 337.5 for
    // item 7.
    EXPECT_TRUE(app.log().Contains("Item 0 -- 22.5"));
    EXPECT_TRUE(app.log().Contains("Item 7 -- 337.5"));
    for (const auto& sector : wheel->PickerWheelItemList) {
        EXPECT_EQ(sector->ItemName.rfind("LuckyWheel_", 0), 0u);
        // Amounts differ from sector to sector, so only their range and the match with the shown
        // text are checked.
        EXPECT_GE(sector->Amount, 5);
        EXPECT_LE(sector->Amount, 100);
        EXPECT_EQ(sector->AmountText->text, std::to_string(sector->Amount));
    }
    EXPECT_NEAR(wheel->RotateTime, 4, 1e-6);
}

// Follows one free spin through its phases: ready, turning with every button gone, paid and
// cooling down, then ready again.
TEST(DemoWheel, ASpinPaysTheSectorUnderThePointerAndStartsTheCooldown) {
    TestApp app(DemoRun());
    KVXPickerWheelPopUp* wheel = OpenWheel(app);
    EXPECT_TRUE(FreeSpinPressable(wheel));
    EXPECT_EQ(Label(wheel->freeSpinText), "Spin");
    EXPECT_FALSE(Active("buttonAdsSpin"));

    int notified = 0;
    KVXGameDataManager::Instance()->DiamondLiveData.Binding([&](std::int64_t) { ++notified; });
    // Drops any call made during binding, so the count of 1 further down belongs to the payout
    // alone.
    notified = 0;
    const std::int64_t before = Diamonds();
    ASSERT_TRUE(app.Press("buttonFreeSpin"));
    EXPECT_TRUE(wheel->spinning());
    EXPECT_FALSE(Active("buttonFreeSpin"));
    EXPECT_FALSE(Active("buttonAdsSpin"));
    EXPECT_FALSE(Active("buttonClose")) << "no way out while the wheel turns";
    // The buttons are hidden by now, so the method is called directly to reach its own guard
    // against a second spin.
    wheel->Spin();
    EXPECT_TRUE(app.log().Contains("Lucky wheel: already spinning"));
    SpinToTheEnd(app, wheel);

    const float angle = wheel->PickerWheelTrans->localEulerAngles().z;
    // The winner is worked out again from the angle where the wheel came to rest, so the payout is
    // held against what the player sees. At 100 degrees, for example, the sector is 2.
    const int index = KVXPickerWheelPopUp::SectorAt(angle, 8);
    const KVXPickerWheelItem* won = wheel->PickerWheelItemList[static_cast<std::size_t>(index)].get();
    EXPECT_TRUE(app.log().Contains(std::to_string(index)));
    // The prize is also stored under the sector's own name, besides being added to the diamonds.
    EXPECT_EQ(Prefs::GetInt(won->ItemName), won->Amount);
    EXPECT_EQ(Diamonds(), before + won->Amount);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(Label(wheel->winText), won->ItemName);
    EXPECT_EQ(KVXLuckyWheelManager::Instance()->SpiningStatus.Get(), SpinStatus::DONE);

    EXPECT_TRUE(Active("buttonFreeSpin"));
    EXPECT_FALSE(FreeSpinPressable(wheel)) << "the free spin waits for the cooldown";
    EXPECT_TRUE(Active("buttonAdsSpin"));
    EXPECT_TRUE(Active("buttonClose"));
    // The cooldown is 300 seconds, but its first step is taken at once, so the text already reads
    // 299 seconds: 4 minutes and 59.
    EXPECT_EQ(Label(wheel->freeSpinText), "0:4:59");
    // Press reports failure for a button that is shown but not interactable.
    EXPECT_FALSE(app.Press("buttonFreeSpin"));

    // Longer than the 299 seconds left, so the countdown has reached 0 and the two buttons have
    // swapped back.
    app.Seconds(300);
    EXPECT_EQ(Label(wheel->freeSpinText), "Spin");
    EXPECT_TRUE(FreeSpinPressable(wheel));
    EXPECT_FALSE(Active("buttonAdsSpin"));
}

// With a time scale of 0 a spin must be refused up front and must not be left hanging.
TEST(DemoWheel, NoSpinWhileTimeStandsStill) {
    TestApp app(DemoRun());
    KVXPickerWheelPopUp* wheel = OpenWheel(app);
    const std::int64_t before = Diamonds();
    Time::SetTimeScale(0);
    app.Frames(1);
    wheel->Spin();
    EXPECT_FALSE(wheel->spinning());
    EXPECT_TRUE(app.log().Contains("Lucky wheel: game time stands still; no spin"));
    // Time runs again before the last checks, which show that the refused try neither paid nor
    // used up the free spin.
    Time::SetTimeScale(1);
    app.Frames(1);
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(FreeSpinPressable(wheel));
}

TEST(DemoWheel, WithoutItsManagerTheWheelOffersNoSpin) {
    TestApp app(DemoRun());
    app.Frames(1);
    // The manager goes before the wheel is first opened, so the popup has to find out while it is
    // being shown.
    Destroy(KVXLuckyWheelManager::Instance()->sceneObject());
    app.Frames(1);
    const std::int64_t before = Diamonds();
    KVXPickerWheelPopUp* wheel = OpenWheel(app);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(
        app.log().Contains("Lucky wheel: no KVXLuckyWheelManager in the scene; the wheel cannot spin"));
    EXPECT_FALSE(Active("buttonFreeSpin"));
    EXPECT_FALSE(Active("buttonAdsSpin"));
    wheel->Spin();
    EXPECT_TRUE(app.log().Contains("Lucky wheel: no KVXLuckyWheelManager; no spin"));
    // Longer than a whole spin, so a payout from a spin that had started after all would show up
    // here.
    app.Seconds(6);
    EXPECT_EQ(Diamonds(), before);
}

// Closing the popup early must not cost the player the prize or pay it twice.
TEST(DemoWheel, HiddenMidSpinTheSpinFinishesAndPaysOnce) {
    TestApp app(DemoRun());
    KVXPickerWheelPopUp* wheel = OpenWheel(app);
    const std::int64_t before = Diamonds();
    app.Press("buttonFreeSpin");
    app.Frames(20);
    wheel->Hide();
    // No frame runs between Hide and these checks: hiding settles the spin within the call itself.
    EXPECT_FALSE(wheel->spinning());
    EXPECT_EQ(KVXLuckyWheelManager::Instance()->SpiningStatus.Get(), SpinStatus::DONE);
    const std::int64_t paid = Diamonds() - before;
    // The smallest sector is worth 5, so at least that much must have arrived.
    EXPECT_GE(paid, 5);
    // Lets the time of the full spin go by, to prove that its normal end does not pay a second
    // time.
    app.Seconds(6);
    EXPECT_EQ(Diamonds() - before, paid);

    KVXPickerWheelPopUp* again = OpenWheel(app);
    EXPECT_TRUE(Active("buttonAdsSpin")) << "the reopened wheel follows the cooldown";
    EXPECT_FALSE(again->spinning());
}

// The spin depends on the reward and not on the press: an ad watched to its end spins the wheel,
// while a skipped or unavailable one leaves balance and stamp untouched.
TEST(DemoWheel, TheAdSpinSpinsOnlyOnTheAdsReward) {
    struct Case {
        const char* mode;
        bool spins;
    };
    for (const Case& c : {Case{"fill", true}, Case{"skip", false}, Case{"nofill", false}}) {
        SCOPED_TRACE(c.mode);
        TestApp::Settings settings = DemoRun();
        settings.options.ads = c.mode;
        TestApp app(settings);
        if (std::string(c.mode) != "nofill") AdService::SetBehaviour(ads_test::Scripted());
        KVXPickerWheelPopUp* wheel = OpenWheel(app);
        // The ad button appears only during the cooldown, so the free spin has to be used first.
        app.Press("buttonFreeSpin");
        SpinToTheEnd(app, wheel);
        ASSERT_TRUE(Active("buttonAdsSpin"));
        // Read after the free spin, so that its payout and its stamp are not mistaken for the ad
        // spin's.
        const std::int64_t before = Diamonds();
        const std::int64_t stamp = KVXLuckyWheelManager::Instance()->TimeUseLuckyWheel.Get();
        app.Frames(2);
        ASSERT_TRUE(app.Press("buttonAdsSpin"));
        // Ends the ad only if one is on screen; without fill there may be nothing to close.
        if (AdService::showing() != AdKind::None) {
            if (std::string(c.mode) == "skip")
                AdService::SkipAd();
            else
                AdService::CloseAd();
        }
        // Enough for a whole spin, so the cases that expect no spin also rule out a late one.
        app.Seconds(8);
        EXPECT_FALSE(wheel->spinning());
        if (c.spins) {
            EXPECT_GT(Diamonds(), before);
            // A later stamp means that an ad spin starts the cooldown afresh.
            EXPECT_GT(KVXLuckyWheelManager::Instance()->TimeUseLuckyWheel.Get(), stamp);
        } else {
            EXPECT_EQ(Diamonds(), before);
            EXPECT_EQ(KVXLuckyWheelManager::Instance()->TimeUseLuckyWheel.Get(), stamp);
        }
    }
}

TEST(DemoWheel, ACountdownTheRestartResumes) {
    TestApp app(DemoRun());
    KVXPickerWheelPopUp* wheel = OpenWheel(app);
    app.Press("buttonFreeSpin");
    SpinToTheEnd(app, wheel);
    const std::int64_t diamonds = Diamonds();
    app.Restart();
    app.Frames(2);
    EXPECT_EQ(Diamonds(), diamonds);
    // Only a few seconds of the 300 have been used, so the restart must neither drop the countdown
    // nor hand out a free spin.
    EXPECT_GT(KVXLuckyWheelManager::Instance()->countDown.Get(), 250);
    wheel = OpenWheel(app);
    EXPECT_FALSE(FreeSpinPressable(wheel));
    EXPECT_TRUE(Active("buttonAdsSpin"));
}

TEST(DemoPages, TheRewardsPageFollowsTheCountsAndLeadsToTheOtherPageAndHome) {
    TestApp app(DemoRun());
    app.Frames(2);
    EXPECT_TRUE(app.log().Contains("Show"));
    EXPECT_EQ(SceneObject::Find("Diamonds")->GetComponent<Text>()->text, "Diamonds: 10");
    EXPECT_EQ(SceneObject::Find("Hearts")->GetComponent<Text>()->text, "Hearts: 2");
    EXPECT_EQ(SceneObject::Find("Lucky")->GetComponent<Text>()->text, "Lucky: 10");
    KVXGameDataManager::Instance()->AddDiamonds(5);
    // No frame runs after AddDiamonds, so the label follows the live value within the call: 10
    // plus 5.
    EXPECT_EQ(SceneObject::Find("Diamonds")->GetComponent<Text>()->text, "Diamonds: 15");

    ASSERT_TRUE(app.Press("MORE"));
    EXPECT_TRUE(Active("BACK"));
    EXPECT_FALSE(Active("LUCKY WHEEL"));
    ASSERT_TRUE(app.Press("BACK"));
    EXPECT_TRUE(Active("LUCKY WHEEL"));
    // Going back takes the page off the history again; an entry left behind would pile up with
    // each visit.
    EXPECT_TRUE(KVXUIManager::KVXViewManagement::_instance()->_history.empty());

    ASSERT_TRUE(app.Press("HUB"));
    app.Frames(3);
    EXPECT_EQ(Scenes::GetActiveScene().buildIndex, static_cast<int>(NumScene::MainScene));
    // The view manager, the page and its views must go with the scene, or later scenes would find
    // stale objects.
    EXPECT_EQ(KVXUIManager::KVXViewManagement::_instance(), nullptr);
    EXPECT_EQ(SceneObject::Find("Rewards"), nullptr);
    EXPECT_TRUE(FindAll<KVXUIManager::KVXView>(true).empty());
}

// A scripted run through the wheel, the cooldown, an ad spin, a claim and the way home.
std::vector<std::string> ScriptedRunLog(const testing_support::TempFolder& folder) {
    const auto script = folder.path() / "demo.jsonl";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the app opens it. The gaps leave room for each four-second spin: the one started at
    // 1.5 is over well before the focus change at 9.
    std::ofstream(script) << R"({"at":0.5,"press":"LUCKY WHEEL"}
{"at":0.8,"press":"buttonNext2"}
{"at":1.1,"press":"buttonNext1"}
{"at":1.5,"press":"buttonFreeSpin"}
{"at":9,"focus":false}
{"at":9.2,"focus":true}
{"at":9.5,"press":"buttonAdsSpin"}
{"at":20,"press":"buttonClose"}
{"at":20.3,"press":"buttonClose1"}
{"at":20.6,"press":"buttonClose2"}
{"at":21,"press":"DAILY REWARD"}
{"at":21.5,"press":"buttonClaim"}
{"at":22,"press":"buttonClose"}
{"at":22.5,"press":"HUB"}
)";
    TestApp::Settings settings = DemoRun();
    settings.options.script = script.string();
    settings.options.ads = "fill";
    TestApp app(settings);
    // The script pointer is tested before use, and the 30-second limit lies beyond the last entry
    // at 22.5.
    app.Until([] { return App::script() && App::script()->finished(); }, 30);
    // The last entry only presses HUB; the extra second lets the scene change take place.
    app.Seconds(1);
    EXPECT_EQ(Scenes::GetActiveScene().buildIndex, static_cast<int>(NumScene::MainScene));
    EXPECT_EQ(Prefs::GetInt("OldDayOpenGameCountDailyClaimed", -1), 0);
    std::vector<std::string> texts = app.log().texts();
    return texts;
}

// Seed, clock and script are the same in both runs, so any difference in the logs comes from state
// that leaked or from true randomness.
TEST(DemoPages, AScriptedRunGivesTheSameLogTwice) {
    testing_support::TempFolder folder;
    const auto first = ScriptedRunLog(folder);
    const auto second = ScriptedRunLog(folder);
    EXPECT_EQ(first, second);
    int spins = 0;
    // The winning sector is logged as its bare index, so with eight sectors a line of one
    // character from 0 to 7 marks a finished spin.
    for (const auto& line : first) spins += line.size() == 1 && line[0] >= '0' && line[0] <= '7' ? 1 : 0;
    EXPECT_EQ(spins, 2) << "the free spin and the ad spin";
    EXPECT_NE(std::find(first.begin(), first.end(), "AudioSourceManger.use.PlayButtonClip();"), first.end());
}

}  // namespace
