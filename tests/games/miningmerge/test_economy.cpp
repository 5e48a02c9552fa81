// Buying units: coin prices that rise by 128, the ad twins that take a buy button's place, a full
// board, rewarded buys filled, skipped or answered too late, and the card panel.
#include <gtest/gtest.h>

#include <limits>

#include "ads/AdAssignment.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/miningmerge/CheckRewardToShow.h"
#include "tests/games/miningmerge/MiningTestSupport.h"

using namespace digfuse_test;
using namespace engine;
using testing_support::TestApp;

namespace {

// The price label of the monster or warrior buy button.
std::string TextOf(const char* button) {
    // Any name other than "btn_monster_" gives the warrior label. The argument is turned into a
    // string first, since comparing two char pointers would compare addresses. Needs the board
    // open, because the labels are reached through the UiManager instance.
    const Digfuse::UiManager* ui = Digfuse::UiManager::instance;
    return std::string(button) == "btn_monster_" ? ui->txt_coin_monster->text : ui->txt_coin_warrior->text;
}
int Coins() {
    // The fallback of 500 is the balance used before anything has been saved under the key.
    return Prefs::GetInt("coin", 500);
}
bool Shows(const char* name) {
    SceneObject* o = SceneObject::Find(name);
    // Looks at the whole chain of parents, so an object that is itself active but sits in a hidden
    // panel counts as not shown.
    return o != nullptr && o->activeInHierarchy();
}

TEST(Economy, MonsterPricesRiseBy128UntilTheAdTwinTakesTheButtonsPlace) {
    TestApp app(AtHub());
    OpenBoard(app);
    EXPECT_EQ(TextOf("btn_monster_"), "4");
    EXPECT_EQ(TextOf("btn_warrior_"), "4");
    // Each purchase pays the current price, then raises it by 128: 500 - 4 = 496, 496 - 132 = 364,
    // 364 - 260 = 104. The next price, 388, is more than the 104 left, so the ad twin appears
    // after the third purchase.
    const int balances[] = {496, 364, 104};
    const int prices[] = {132, 260, 388};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(app.Press("btn_monster_")) << i;
        EXPECT_EQ(Coins(), balances[i]);
        EXPECT_EQ(Prefs::GetInt("coin_monster"), prices[i]);
        EXPECT_EQ(TextOf("btn_monster_"), std::to_string(prices[i]));
        EXPECT_EQ(app.Find("txt_mmoney")->GetComponent<Text>()->text, std::to_string(balances[i]));
    }
    // The three level 1 monsters go to slots 0, 1 and 3, since slot 2 already holds the first
    // monster.
    EXPECT_EQ(Saved()[0] + Saved()[1] + Saved()[3], 3) << "each purchase is saved";
    EXPECT_FALSE(Shows("btn_monster_"));
    // The sides have separate prices: 104 coins no longer buy a monster at 388 but still buy a
    // warrior at 4.
    EXPECT_TRUE(Shows("btn_warrior_"));
    EXPECT_EQ(TextOf("btn_warrior_"), "4");
    EXPECT_EQ(Prefs::GetInt("coin_warrior"), 4);
    // The twin stays for the rest of the run, and the next load starts with it.
    Scenes::LoadScene(kGameScene);
    app.Frames(3);
    EXPECT_FALSE(Shows("btn_monster_"));
    EXPECT_TRUE(Shows("btn_warrior_"));
}

TEST(Economy, AFullBoardBuysNothingAndAShortBalanceOrNegativeCoinsPayNothing) {
    TestApp app(AtHub());
    OpenBoard(app, [] {
        // All fifteen slots are taken, so there is no free slot, while 500 coins easily cover both
        // prices. This separates the full board from a lack of money.
        SaveBoard({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -2, -3, -4, -5});
        Prefs::SetInt("coin", 500);
        Prefs::SetInt("coin_monster", 4);
        Prefs::SetInt("coin_warrior", 4);
    });
    // The press itself succeeds because the button is shown; it is the purchase that is refused,
    // and neither the balance nor the price may move.
    ASSERT_TRUE(app.Press("btn_monster_"));
    ASSERT_TRUE(app.Press("btn_warrior_"));
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Prefs::GetInt("coin_monster"), 4);

    // Now every slot is free, so only the balance can stop a purchase.
    SaveBoard(std::vector<int>(15, 0));
    Prefs::SetInt("coin", -20);
    // A saved price under the first price of 4 is reported and not used as it stands; a price of
    // -7 would otherwise hand out coins.
    Prefs::SetInt("coin_monster", -7);
    Scenes::LoadScene(kGameScene);
    app.Frames(3);
    EXPECT_TRUE(Logged(app, "\"coin_monster\" -7 is below the first price"));
    EXPECT_FALSE(Shows("btn_monster_")) << "-20 coins do not pay 4";
    // Called directly because the button is hidden. The handler has to check the balance itself
    // and not rely on the button being out of reach.
    Digfuse::UiManager::instance->btn_add_monster();
    EXPECT_EQ(Coins(), -20);
    EXPECT_EQ(Saved(), std::vector<int>(15, 0));
}

TEST(Economy, CoinAndPriceSumsStopAtTheIntRange) {
    TestApp app(AtHub());
    OpenBoard(app, [] {
        SaveBoard(std::vector<int>(15, 0));
        Prefs::SetInt("coin", std::numeric_limits<int>::max());
        // The price is 10 below the int maximum, so paying it from a full balance leaves exactly
        // 10. Adding 128 would then pass the maximum, and the price stops there instead.
        Prefs::SetInt("coin_monster", std::numeric_limits<int>::max() - 10);
        Prefs::SetInt("coin_warrior", 4);
    });
    ASSERT_TRUE(app.Press("btn_monster_"));
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Prefs::GetInt("coin_monster"), std::numeric_limits<int>::max());
    // 10 plus the maximum would overflow as well; the balance is held at the maximum rather than
    // wrapping to a negative number.
    Digfuse::UiManager::instance->increase_money(std::numeric_limits<int>::max());
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
}

class AdBuys : public ::testing::Test {
  protected:
    // A function with an argument instead of SetUp, as each test chooses its balance: 0 coins
    // bring up both ad twins at once, 500 keep the normal buttons.
    void Open(int coins) {
        app = std::make_unique<TestApp>(AtHub());
        // Must come before the two loads, because it sets the load time to zero and keeps a shown
        // ad open until the test closes or skips it.
        WaitingAds();
        AdService::LoadInterstitial();
        AdService::LoadRewardedVideo();
        // The board is opened only after a rewarded video is ready, so the twins find one
        // available from their first frame.
        ASSERT_TRUE(app->Until([] { return AdService::IsRewardedVideoAvailable(); }, 3));
        OpenBoard(*app, [coins] {
            SaveBoard({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0});
            Prefs::SetInt("coin", coins);
            Prefs::SetInt("coin_monster", 4);
            Prefs::SetInt("coin_warrior", 4);
        });
    }
    std::unique_ptr<TestApp> app;
};

TEST_F(AdBuys, AWatchedVideoGivesOneUnitWithoutCoinsOrPriceAndAPressWhileWaitingIsIgnored) {
    Open(0);
    ASSERT_TRUE(Shows("btn_monster_ads"));
    ASSERT_TRUE(Shows("btn_warrior_ads"));
    ASSERT_TRUE(app->Press("btn_monster_ads"));
    ASSERT_TRUE(app->Until([] { return AdService::showing() == AdKind::RewardedVideo; }, 2));
    // The request stays pending from the press until the ad is answered, which is what blocks a
    // second one.
    EXPECT_TRUE(Digfuse::UiManager::instance->monsterAdPending());
    // A second request while the first is unanswered. If it counted, the answer would also fill
    // slot 1.
    Digfuse::UiManager::instance->btn_add_monster_ads();
    // Closing counts as watched to the end, unlike SkipAd. The frames that follow let the answer
    // reach the board.
    AdService::CloseAd();
    app->Frames(10);
    EXPECT_EQ(Shown()[0], 1);
    EXPECT_EQ(Saved()[0], 1);
    EXPECT_EQ(Shown()[1], 0) << "one answer, one unit";
    EXPECT_EQ(Coins(), 0);
    // An ad purchase leaves the price at 4, so watching videos does not make the coin purchase
    // dearer.
    EXPECT_EQ(Prefs::GetInt("coin_monster"), 4);
    EXPECT_FALSE(Digfuse::UiManager::instance->monsterAdPending());
}

TEST_F(AdBuys, ASkippedVideoGivesNothingAndAnAnswerAfterAReloadDoesNothing) {
    Open(0);
    ASSERT_TRUE(app->Press("btn_warrior_ads"));
    ASSERT_TRUE(app->Until([] { return AdService::showing() == AdKind::RewardedVideo; }, 2));
    AdService::SkipAd();
    app->Frames(10);
    EXPECT_EQ(Saved(), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0}));
    EXPECT_FALSE(Digfuse::UiManager::instance->warriorAdPending())
        << "a failed answer lets the button work again";

    // The first video has been used up by the skip, so another must be loaded before the button
    // can be tried again.
    AdService::LoadRewardedVideo();
    ASSERT_TRUE(app->Until([] { return AdService::IsRewardedVideoAvailable(); }, 3));
    ASSERT_TRUE(app->Press("btn_warrior_ads"));
    ASSERT_TRUE(app->Until([] { return AdService::showing() == AdKind::RewardedVideo; }, 2));
    // The scene is replaced while the video is still open. The answer then belongs to a board that
    // is gone, and it must neither fill a slot on the new one nor change the saved keys.
    Scenes::LoadScene(kGameScene);
    app->Frames(3);
    AdService::CloseAd();
    app->Frames(10);
    EXPECT_EQ(Saved(), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0}));
    EXPECT_EQ(Shown(), Saved());
}

TEST_F(AdBuys, ATwinFirstShownUnderAnInterstitialWaitsForTimeAndThenStays) {
    Open(500);
    ASSERT_TRUE(Shows("btn_monster_"));
    AdAssignment* ads = Tools::PersistentSingleton<AdAssignment>::Instance();
    ads->ShowInterstitial("retry");
    ASSERT_TRUE(app->Until([] { return AdService::showing() == AdKind::Interstitial; }, 2));
    // The game clock stands still under the interstitial: frames still run, but no scaled time
    // passes.
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // The last coins pay a digger under the ad; the twin takes the button's place there.
    Prefs::SetInt("coin", 4);
    // 4 coins pay the price of 4 and leave 0, short of the next price of 132, so the twin replaces
    // the button while time is stopped.
    Digfuse::UiManager::instance->btn_add_monster();
    SceneObject* twin = SceneObject::Find("btn_monster_ads");
    ASSERT_NE(twin, nullptr);
    app->Frames(3);
    // Three frames have run without the twin's check, so the check depends on game time and not on
    // frames. It happens once the ad closes and the clock runs again.
    EXPECT_FALSE(twin->GetComponent<Digfuse::CheckRewardToShow>()->tested());
    AdService::CloseAd();
    app->Frames(5);
    EXPECT_TRUE(twin->GetComponent<Digfuse::CheckRewardToShow>()->tested());
    EXPECT_TRUE(twin->activeSelf());
}

TEST(Cards, TheCardPanelShowsEveryCardUnlockedWithItsTabs) {
    TestApp app(AtHub());
    OpenBoard(app);
    ASSERT_TRUE(app.Press("btn_cadre"));
    // The board is paused while the panel covers it; closing the panel below must set the flag
    // again, or the board would stay stopped.
    EXPECT_FALSE(Board()->game_run);
    ASSERT_TRUE(Shows("card_panel"));
    EXPECT_TRUE(Shows("scroll_monster"));
    EXPECT_FALSE(Shows("scroll_warrior"));
    // The fresh board holds only level 1 units, yet the cards of all ten monster levels must look
    // unlocked.
    for (int i = 0; i < 10; ++i) {
        SceneObject* card = SceneObject::Find("MonsterCard" + std::to_string(i));
        ASSERT_NE(card, nullptr);
        // Guards the GetChild(3) below, which needs a fourth child; that child has to be inactive
        // on an unlocked card.
        ASSERT_GE(card->transform()->childCount(), 4);
        EXPECT_TRUE(card->GetComponent<Image>()->enabled()) << i;
        EXPECT_FALSE(card->transform()->GetChild(3)->sceneObject()->activeSelf()) << i;
    }
    // The two tabs exclude each other: the list and the underline of one go off when the other's
    // come on.
    ASSERT_TRUE(app.Press("btn_show_warriors"));
    EXPECT_TRUE(Shows("scroll_warrior"));
    EXPECT_FALSE(Shows("scroll_monster"));
    EXPECT_FALSE(SceneObject::Find("line_monster")->GetComponent<Image>()->enabled());
    EXPECT_TRUE(SceneObject::Find("line_warrior")->GetComponent<Image>()->enabled());
    for (int i = 1; i < 9; ++i)
        EXPECT_FALSE(SceneObject::Find("WarriorCard" + std::to_string(i))
                         ->transform()
                         ->GetChild(3)
                         ->sceneObject()
                         ->activeSelf());
    ASSERT_TRUE(app.Press("btn_close_card_panel"));
    EXPECT_TRUE(Board()->game_run);
    EXPECT_FALSE(Shows("card_panel"));
}

}  // namespace
