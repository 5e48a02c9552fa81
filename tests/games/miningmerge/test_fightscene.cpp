// The fight in the game scene: the starting board's first level won on the chest with a claimed
// bonus, a lone last digger winning on a chest, a lost level declined, a retry, every digger level
// settling with the wall's blocks and a chest, and a scripted player from the hub that replays alike.
#include <gtest/gtest.h>

#include "engine/physics3d/Physics3D.h"
#include "engine/runner/Script.h"
#include "games/miningmerge/Block.h"
#include "games/miningmerge/DigfuseArt.h"
#include "games/miningmerge/DigfuseWallArt.h"
#include "games/miningmerge/Enemies.h"
#include "games/miningmerge/SpinPrize.h"
#include "games/miningmerge/ToolBlock.h"
#include "tests/games/miningmerge/MiningTestSupport.h"

using namespace digfuse_test;
using namespace engine;
using testing_support::TestApp;

namespace {

// Whether an object of that name is shown.
bool Shown(const char* name) {
    const SceneObject* o = SceneObject::Find(name);
    return o != nullptr && o->activeInHierarchy();
}

// An unset reference reads as empty text, so a comparison fails normally instead of going through
// a null reference.
std::string TextOf(const Ref<Text>& text) {
    return text ? text->text : std::string();
}

// Closing is conditional, so tests can call this wherever an ad may or may not have opened.
void CloseAnyAd() {
    if (AdService::showing() != AdKind::None) AdService::CloseAd();
}

TEST(FightScene, TheStartingBoardWinsLevelOneOnTheChestAndAClaimPaysTheBonusThenLevelTwo) {
    TestApp app(AtHub());
    WaitingAds();
    OpenBoard(app);
    auto* ui = Digfuse::UiManager::instance;
    const int coins = Prefs::GetInt("coin");
    EXPECT_FALSE(Shown("btn_retr"));
    ASSERT_TRUE(app.Press("btn_fight"));
    EXPECT_FALSE(Shown("game_control"));
    EXPECT_TRUE(Shown("btn_retr"));
    EXPECT_FALSE(Shown("btn_cadre"));
    EXPECT_FALSE(Shown("btn_setting"));
    // The slots stop taking touches as soon as the fight begins, so the board can't be rearranged
    // under it.
    for (const auto& slot : Board()->list_cadres) EXPECT_FALSE(slot->GetComponent<Collider>()->enabled());
    ASSERT_TRUE(app.Until([] { return !Board()->game_run; }, 60)) << "the fight reaches its end";
    EXPECT_TRUE(ui->IsWin);
    EXPECT_EQ(Prefs::GetInt("level_general"), 1) << "the level rises as the win routine starts";
    const std::string earned = TextOf(ui->txt_earning_win);
    EXPECT_EQ(earned.front(), '+');
    EXPECT_EQ(earned.back(), '$');
    // Brackets the win panel's 2.5 second delay: still hidden after 2.3 seconds, shown after 2.6.
    app.Seconds(2.3f);
    EXPECT_FALSE(Shown("winpanel"));
    app.Seconds(0.3f);
    EXPECT_TRUE(Shown("winpanel"));
    EXPECT_FALSE(Shown("ingame"));
    EXPECT_TRUE(Logged(app, "Show interstitial"));
    CloseAnyAd();
    app.Frames(2);
    EXPECT_FALSE(Shown("NoThanks")) << "no-thanks waits a moment";
    app.Seconds(1.6f);
    EXPECT_TRUE(Shown("NoThanks"));
    ASSERT_TRUE(Shown("Claim")) << "a rewarded video is ready";

    auto* prize = FindFirst<Digfuse::SpinPrize>();
    // The totals are copied before claiming, because the claim leads to the next level and the
    // interface object is looked up anew from then on.
    const int total = ui->total_coin_in_level;
    const int paidSoFar = Prefs::GetInt("coin");
    EXPECT_GT(paidSoFar, coins) << "the fight's hits were paid as they came";
    ASSERT_TRUE(app.Press("Claim"));
    // The second press comes before the video opens. It must neither ask for another video nor pay
    // again.
    ASSERT_TRUE(app.Press("Claim"));
    const int multi = prize->multi;
    ASSERT_TRUE(app.Until([] { return AdService::showing() == AdKind::RewardedVideo; }, 3));
    AdService::CloseAd();
    // The prize going away marks the change to the next level, after which the saved coins and the
    // level text can be read.
    ASSERT_TRUE(app.Until([] { return FindFirst<Digfuse::SpinPrize>() == nullptr; }, 2));
    app.Frames(3);
    // The hits were paid once during the fight, so the claim adds only the rest. With 120 earned
    // and a multiplier of 5 it adds 120 * 4 = 480, for 600 in all.
    EXPECT_EQ(Prefs::GetInt("coin"), paidSoFar + total * (multi - 1));
    EXPECT_EQ(AdService::CountCalls("showRewardedVideo"), 1) << "a repeated claim is ignored";
    EXPECT_EQ(TextOf(Digfuse::UiManager::instance->level_nbr_txt), "LEVEL2");
    EXPECT_TRUE(Shown("btn_fight"));
}

// The end routines with 120 earned: the win raises the level at once and opens its panel after
// 2.5 s, the loss after 1.5 s; each asks for its interstitial as the panel opens.
TEST(FightScene, EndPanelsShowTheEarningsAfterTheirDelays) {
    struct Case {
        bool win;
        const char* panel;
        float delay;
        int level;
    };
    // Each outcome gets a fresh app, so the win's raised level can't carry over into the loss,
    // which must leave the level at 0.
    for (const Case& end : {Case{true, "winpanel", 2.5f, 1}, Case{false, "lose_panel", 1.5f, 0}}) {
        TestApp app(AtHub());
        WaitingAds();
        OpenBoard(app);
        auto* ui = Digfuse::UiManager::instance;
        ui->total_coin_in_level = 120;
        ui->IsWin = end.win;
        // The count is compared with this starting value, so shows asked for earlier don't matter.
        const int shows = AdService::CountCalls("showInterstitial");
        // One routine serves both outcomes and IsWin picks between them. The level and the
        // earnings are checked with no frame in between, so both must be set at once and only the
        // panel waits.
        ui->show_lose();
        EXPECT_EQ(Prefs::GetInt("level_general"), end.level) << end.panel;
        EXPECT_EQ(TextOf(end.win ? ui->txt_earning_win : ui->txt_earning_lose), "+120$");
        app.Seconds(end.delay - 0.1f);
        EXPECT_FALSE(Shown(end.panel));
        EXPECT_EQ(AdService::CountCalls("showInterstitial"), shows);
        app.Seconds(0.2f);
        EXPECT_TRUE(Shown(end.panel));
        EXPECT_FALSE(Shown("ingame"));
        EXPECT_EQ(AdService::CountCalls("showInterstitial"), shows + 1);
        CloseAnyAd();
        app.Frames(3);
        auto* prize = SceneObject::Find(end.panel)->GetComponentInChildren<Digfuse::SpinPrize>();
        // Stops the arrow in the middle of its range so the prize is fixed. The multiplier there
        // is 5, and 120 * 5 gives the expected 600$.
        prize->arrow->SetLocalPosition(Vector3::zero);
        prize->speed_arrow = 0;
        app.Frames(1);
        EXPECT_EQ(prize->coin_text->text, "600$");
    }
}

// A glass block holds a half-size copy of a living digger, kinematic; its break frees the copy,
// which falls and digs on its own, outside the player's side.
TEST(FightScene, ABrokenToolBlockFreesItsSpareDigger) {
    TestApp app(AtHub());
    OpenBoard(app, [] {
        // Preferences and board are saved before the board opens, because the level and its
        // diggers are built from them. The five entries of 3 are level 3 diggers, which is why the
        // spare's health is compared with that of level 3.
        Prefs::SetInt("level_general", 6);
        SaveBoard({3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    });
    std::vector<Digfuse::ToolBlock*> tools = FindAll<Digfuse::ToolBlock>();
    ASSERT_FALSE(tools.empty()) << "a level of 20 rows draws at least one tool";
    Digfuse::ToolBlock* tool = tools.front();
    ASSERT_TRUE(tool->NewTool);
    SceneObject* spare = tool->NewTool.get();
    EXPECT_EQ(spare->transform()->parent(), tool->transform());
    EXPECT_TRUE(spare->GetComponent<Body3D>()->isKinematic());
    EXPECT_EQ(spare->GetComponent<Digfuse::Monster>()->health, Digfuse::Art::DiggerHealth(3));
    const std::size_t side = Side()->list_active_monsters.size();
    auto* block = tool->GetComponent<Digfuse::Block>();
    ASSERT_TRUE(block->IsToolBlock);
    Collision touch;
    touch.sceneObject = Side()->list_active_monsters[0]->sceneObject();
    // Leaves the block so weak that a single touch breaks it, whatever strength the level gave it.
    block->NowHealth = 0.5f;
    block->OnContactBegin(touch);
    EXPECT_FALSE(tool->sceneObject()->activeSelf());
    // The spare has to leave its parent: the broken block is deactivated, and a child would be
    // hidden along with it.
    EXPECT_EQ(spare->transform()->parent(), nullptr);
    EXPECT_FALSE(spare->GetComponent<Body3D>()->isKinematic());
    EXPECT_EQ(Side()->list_active_monsters.size(), side) << "the spare is not on the player's side";
    const float y = spare->transform()->position().y;
    app.Seconds(0.3f);
    EXPECT_LT(spare->transform()->position().y, y) << "it falls";
}

TEST(FightScene, TheFightButtonWaitsWhileAPanelHoldsTheBoard) {
    TestApp app(AtHub());
    OpenBoard(app);
    ASSERT_TRUE(app.Press("btn_setting"));
    // The press itself goes through, but with the settings open it must start nothing. The press
    // after closing has to start the fight, which shows that the refused one did no lasting harm.
    ASSERT_TRUE(app.Press("btn_fight"));
    EXPECT_FALSE(Side()->fightStarted());
    EXPECT_TRUE(Shown("btn_fight"));
    ASSERT_TRUE(app.Press("btn_close_setting"));
    ASSERT_TRUE(app.Press("btn_fight"));
    EXPECT_TRUE(Side()->fightStarted());
}

TEST(FightScene, ALoneLastDiggerOnAChestWins) {
    TestApp app(AtHub());
    OpenBoard(app, [] { SaveBoard({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); });
    ASSERT_TRUE(app.Press("btn_fight"));
    ASSERT_TRUE(app.Until([] { return !Board()->game_run; }, 20));
    // An empty player's side would otherwise mean a loss. The digger is used up on the chest, but
    // the chest's win stands and decides the outcome.
    EXPECT_TRUE(Digfuse::UiManager::instance->IsWin);
    EXPECT_TRUE(Side()->list_active_monsters.empty());
    app.Seconds(2.6f);
    EXPECT_TRUE(Shown("winpanel"));
}

TEST(FightScene, ALostLevelShowsTheLosePanelAndNoThanksPlaysTheSameLevelAgain) {
    TestApp app(AtHub());
    WaitingAds();
    // The only entry is -1, in slot 12, so there is no digger to dig down to the chest and the
    // level can't be won that way.
    OpenBoard(app, [] { SaveBoard({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0}); });
    auto* ui = Digfuse::UiManager::instance;
    ASSERT_TRUE(app.Press("btn_fight"));
    ASSERT_TRUE(app.Until([] { return !Board()->game_run; }, 60)) << "the level's archers end the fight";
    EXPECT_FALSE(ui->IsWin);
    EXPECT_EQ(TextOf(ui->txt_earning_lose), "+" + std::to_string(ui->total_coin_in_level) + "$");
    // Brackets the lose panel's 1.5 second delay, as 1.4 and then 1.6 seconds after the end.
    app.Seconds(1.4f);
    EXPECT_FALSE(Shown("lose_panel"));
    app.Seconds(0.2f);
    EXPECT_TRUE(Shown("lose_panel"));
    CloseAnyAd();
    app.Seconds(1.6f);
    ASSERT_TRUE(app.Press("NoThanks"));
    app.Frames(5);
    // Declining may bring up an ad of its own, so it is closed before the reloaded level is
    // checked.
    CloseAnyAd();
    app.Frames(5);
    EXPECT_EQ(Prefs::GetInt("level_general"), 0);
    EXPECT_EQ(TextOf(Digfuse::UiManager::instance->level_nbr_txt), "LEVEL1");
    EXPECT_EQ(digfuse_test::Shown()[12], -1) << "the board comes back as saved";
}

TEST(FightScene, RetryInTheFightPlaysTheLevelAgainWithTheBoardAsSaved) {
    TestApp app(AtHub());
    OpenBoard(app);
    const std::vector<int> board = Saved();
    ASSERT_TRUE(app.Press("btn_fight"));
    // Half a second lets the fight get under way and change the units, so the retry has to restore
    // the board from what was saved.
    app.Seconds(0.5f);
    ASSERT_TRUE(app.Press("btn_retr"));
    app.Frames(5);
    CloseAnyAd();
    app.Frames(5);
    EXPECT_TRUE(Board()->game_run);
    EXPECT_FALSE(Side()->fightStarted());
    EXPECT_EQ(digfuse_test::Shown(), board);
    EXPECT_EQ(Prefs::GetInt("level_general"), 0);
}

// Every digger level dropped one row onto blocks 1, 5, 20 and 40 and onto a chest, in the wall's
// scale: within five seconds the block is broken or the digger spent.
TEST(FightScene, EveryDiggerLevelSettlesWithBlocksAndAChestWithinFiveSeconds) {
    TestApp app(AtHub());
    app.Frames(2);
    const int numbers[] = {1, 5, 20, 40, -1};
    struct Pair {
        Digfuse::Block* block;
        Digfuse::Monster* digger;
    };
    std::vector<Pair> pairs;
    for (int level = 1; level <= 10; ++level) {
        for (int i = 0; i < 5; ++i) {
            // Pairs stand 4 apart by digger level and 8 apart by block. That is well over the 1.8
            // scale of a cell, so no digger lands on a neighbour's block.
            const float x = static_cast<float>(level) * 4.0f;
            const float z = static_cast<float>(i) * 8.0f + 100.0f;
            SceneObject* wall = SceneObject::Create("Wall");
            wall->transform()->SetPosition(Vector3(x, 0, z));
            wall->transform()->SetLocalScale(Vector3(1.8f, 1.8f, 1.8f));
            const int n = numbers[i];
            SceneObject* cell =
                Instantiate(n < 0 ? Digfuse::Art::ChestBlock() : Digfuse::Art::Block(n), wall->transform());
            auto* block = cell->AddComponent<Digfuse::Block>();
            // A numbered block has 5 health per number, so block 40 has 200. The chest's 10000 is
            // far out of reach, so there it is the digger that has to be spent.
            block->SetHealth(n < 0 ? 10000.0f : 5.0f * static_cast<float>(n));
            SceneObject* digger =
                Instantiate(Digfuse::Art::Digger(level), Vector3(x, 0.9f + 1.8f, z), Quaternion::identity);
            digger->transform()->SetLocalScale(Vector3(1.7f, 1.7f, 1.7f));
            pairs.push_back({block, digger->GetComponent<Digfuse::Monster>()});
        }
    }
    app.Frames(1);
    // All fifty diggers are released together once everything is built, so each gets the same five
    // seconds.
    for (const Pair& p : pairs) p.digger->GetComponent<Body3D>()->SetIsKinematic(false);
    app.Seconds(5);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& p = pairs[i];
        // The index gives back the pair: for i = 17, 17 / 5 + 1 is level 4 and 17 % 5 is 2, which
        // stands for block 20.
        EXPECT_TRUE(!p.block->sceneObject()->activeSelf() || !p.digger->active)
            << "level " << i / 5 + 1 << " on " << numbers[i % 5] << ": block " << p.block->NowHealth
            << ", digger " << p.digger->health;
    }
}

// The scripted player: level 1 won and claimed, level 2 lost and declined, a retry; twice with the
// same seed, for the same log.
std::vector<std::string> PlayScript() {
    TestApp app(AtHub());
    const std::string script = R"({"at":1,"press":"buttonDigfuse"}
{"at":3,"press":"PLAY"}
{"at":5,"press":"btn_fight"}
{"at":40,"press":"Claim"}
{"at":50,"press":"btn_fight"}
{"at":100,"press":"NoThanks"}
{"at":104,"press":"btn_fight"}
{"at":106,"press":"btn_retr"})";
    const ParsedScript parsed = ParseScript(script);
    EXPECT_TRUE(parsed.errors.empty());
    ScriptPlayer player(parsed.actions);
    double t = 0;
    for (int i = 0; i < 110 * 60; ++i) {
        // Actions that are due go in before the frame runs, so that same frame sees the press.
        // Time is counted in fixed steps and not read from a clock, which keeps two runs alike.
        player.Feed(t);
        app.Frames(1);
        t += 1.0 / 60.0;
        // The checkpoints sit just ahead of the next press: 39 seconds before the claim at 40, 48
        // before the second fight at 50, and 99 before the decline at 100. A fight that took too
        // long is thus caught here, not as a press that missed.
        if (i == 39 * 60) {
            EXPECT_EQ(Prefs::GetInt("level_general"), 1) << "level 1 won";
        }
        if (i == 48 * 60) {
            EXPECT_EQ(TextOf(Digfuse::UiManager::instance->level_nbr_txt), "LEVEL2");
        }
        if (i == 99 * 60) {
            EXPECT_TRUE(Shown("lose_panel")) << "level 2 lost";
        }
    }
    EXPECT_EQ(TextOf(Digfuse::UiManager::instance->level_nbr_txt), "LEVEL2");
    return app.log().texts(LogLevel::Info);
}

TEST(FightScene, AScriptedPlayerFromTheHubWinsClaimsLosesDeclinesAndRetriesAlikeTwice) {
    const std::vector<std::string> first = PlayScript();
    const std::vector<std::string> second = PlayScript();
    // Comparing whole logs catches a difference in any logged event or in their order, even when
    // both runs end at the same level.
    EXPECT_EQ(first, second);
}

}  // namespace
