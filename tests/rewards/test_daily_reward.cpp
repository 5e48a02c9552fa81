// The daily reward: open days counted by date on focus changes, claims, the table's own rule and
// the reset, in the demo scene.
#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/store/Prefs.h"
#include "rewards/KVXDailyRewardDataSystem.h"
#include "rewards/KVXDailyRewardManager.h"
#include "rewards/KVXDefaultDailyItem.h"
#include "tests/rewards/DemoSceneSupport.h"

using namespace engine;
using namespace demo_test;
using testing_support::TestApp;
using State = KVXDailyItem::State;

namespace {

// Reads the cells in list order, so index n of the result is day n, and a test can compare the
// whole week in one check.
std::vector<State> States(KVXUIManagerV2::KVXDailyRewardPopUp* popup) {
    std::vector<State> states;
    for (const auto& cell : popup->DailyItems) states.push_back(cell->CurrentState());
    return states;
}

// The fallback -1 tells a key that was never written from a count of 0, which is the first open
// day.
int OpenDays() {
    return Prefs::GetInt("OldDayOpenGameCount", -1);
}
// Holds the last claimed day, so 0 means day 0 is paid and the fallback -1 means nothing has been
// claimed yet.
int Claimed() {
    return Prefs::GetInt("OldDayOpenGameCountDailyClaimed", -1);
}

// A day outside the list throws from at(), and a cell of another type comes back as null from the
// cast.
KVXDefaultDailyItem* Cell(KVXUIManagerV2::KVXDailyRewardPopUp* popup, int day) {
    return dynamic_cast<KVXDefaultDailyItem*>(popup->DailyItems.at(static_cast<std::size_t>(day)).get());
}

// Covers a new player's first day from the stored count through the cell states to one paid claim.
TEST(DailyReward, TheFirstFocusOpensDayZeroAndAClaimPaysIt) {
    TestApp app(DemoRun());
    app.Frames(2);
    EXPECT_EQ(OpenDays(), 0);
    EXPECT_EQ(Prefs::GetString("OldDayOpenGame"), "2027-03-01");
    auto* popup = OpenDaily(app);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->DailyItems.size(), 7u);
    EXPECT_EQ(States(popup),
              (std::vector<State>{State::Claimable, State::Locked, State::Locked, State::Locked,
                                  State::Locked, State::Locked, State::Locked}));
    EXPECT_EQ(Cell(popup, 3)->titleTexts[0]->text, "DAY 3");
    EXPECT_TRUE(Cell(popup, 0)->activeDaily->activeSelf());
    EXPECT_FALSE(Cell(popup, 0)->inActiveDaily->activeSelf());

    int notified = 0;
    KVXGameDataManager::Instance()->DiamondLiveData.Binding([&](std::int64_t) { ++notified; });
    // Any call made while binding is wiped here, so the counter below holds only what the claims
    // cause.
    notified = 0;
    const std::int64_t before = Diamonds();
    // Two clicks in one frame: the second finds the cell claimed.
    Cell(popup, 0)->ClaimedButtonClick();
    Cell(popup, 0)->ClaimedButtonClick();
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(Claimed(), 0);
    EXPECT_TRUE(Cell(popup, 0)->receviedDaily->activeSelf());
    EXPECT_EQ(States(popup)[1], State::Locked) << "day 1 opens on the next day";
    EXPECT_EQ(app.log().Count("AudioSourceManger.use.PlayButtonClip();"), 1);
    // The refused second click leaves this line, while the payout, the notification and the click
    // sound above each happened once.
    EXPECT_TRUE(app.log().Contains("Daily reward: day 0 cannot be claimed now"));
}

// Starts one minute before midnight to show that the calendar date decides, not the hours passed:
// 90 seconds later, at 00:00:30, a new day is counted.
TEST(DailyReward, OpenDaysCountOnceADay) {
    TestApp app(DemoRun("2027-03-01T23:59:00Z"));
    app.Frames(2);
    EXPECT_EQ(OpenDays(), 0);
    Frame::SetAppFocus(false);
    Frame::SetAppFocus(true);
    EXPECT_EQ(OpenDays(), 0) << "two focus changes on one day count once";
    Clock::FixAt(*Clock::ParseIso8601("2027-03-02T00:00:30Z"));
    // Losing focus is enough to count the new day; the app need not come back first.
    Frame::SetAppFocus(false);
    EXPECT_EQ(OpenDays(), 1);
    EXPECT_EQ(Prefs::GetString("OldDayOpenGame"), "2027-03-02");

    // Claim day 0, then the next show opens day 1.
    auto* popup = OpenDaily(app);
    Cell(popup, 0)->ClaimedButtonClick();
    // The open count is 1 and the last claimed day is now 0, so day 1 turns claimable at once,
    // before the popup is shown again.
    EXPECT_EQ(States(popup)[1], State::Claimable);
    popup->Hide();
    app.Frames(1);
    popup = OpenDaily(app);
    EXPECT_EQ(States(popup)[0], State::Claimed);
    EXPECT_EQ(States(popup)[1], State::Claimable);
}

// A stamp that still carries the time of day never equals the plain date, even on the same day, so
// it counts as a new day: 4 becomes 5. A further focus change then leaves it at 5.
TEST(DailyReward, AnOldMinuteStampCountsOnceMore) {
    TestApp app(DemoRun());
    Prefs::SetString("OldDayOpenGame", "2027-03-01 10:00");
    Prefs::SetInt("OldDayOpenGameCount", 4);
    // The values are stored before the restart because the new start is what reads and compares
    // them.
    app.Restart();
    app.Frames(2);
    EXPECT_EQ(OpenDays(), 5);
    Frame::SetAppFocus(false);
    EXPECT_EQ(OpenDays(), 5);
}

// Balance, open count and last claim must all come back from the store, or a player could claim
// day 0 twice by restarting.
TEST(DailyReward, TheCountsSurviveARestart) {
    TestApp app(DemoRun());
    app.Frames(2);
    auto* popup = OpenDaily(app);
    Cell(popup, 0)->ClaimedButtonClick();
    const std::int64_t diamonds = Diamonds();
    app.Restart();
    app.Frames(2);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(OpenDays(), 0);
    EXPECT_EQ(Claimed(), 0);
    popup = OpenDaily(app);
    EXPECT_EQ(States(popup)[0], State::Claimed);
}

TEST(DailyReward, ACellWithoutAManagerShowsLocked) {
    TestApp app(DemoRun());
    app.Frames(2);
    auto* popup = OpenDaily(app);
    // The popup is opened first and then loses its manager, so its cells have to cope with a
    // manager that vanished under them. UpdateUI is called by hand to make them look again.
    Destroy(KVXDailyRewardManager::Instance()->sceneObject());
    app.Frames(1);
    popup->UpdateUI();
    EXPECT_TRUE(Cell(popup, 0)->inActiveDaily->activeSelf());
    EXPECT_TRUE(app.log().Contains("Daily reward: no KVXDailyRewardManager; day 0 shows locked"));
    const std::int64_t before = Diamonds();
    Cell(popup, 0)->ClaimedButtonClick();
    EXPECT_EQ(Diamonds(), before);
}

// The table keeps its own day and time stamp, apart from the open-day count used by the popup.
// Each granted call returns the current day and stores the next one: 1 is returned and 2 is
// stored.
TEST(DailyReward, TheTablesOwnRuleAdvancesOnceADay) {
    TestApp app(DemoRun());
    app.Frames(1);
    auto table = KVXDailyRewardDataSystem::Create(
        {{0, "a", nullptr, 10}, {1, "b", nullptr, 20}, {1, "dup", nullptr, 30}, {3, "d", nullptr, 40}});
    EXPECT_EQ(table->DayReward(), 1);
    EXPECT_EQ(Prefs::GetInt("DailyReward"), 2);
    EXPECT_EQ(Prefs::GetString("Reward_Clamp_DateTime"), "2027-03-01 10:00:00");
    EXPECT_EQ(table->DayReward(), -1) << "again within a day";
    // One second past 24 hours after the stamp, so the stored day 2 is handed out.
    Clock::FixAt(*Clock::ParseIso8601("2027-03-02T10:00:01Z"));
    EXPECT_EQ(table->DayReward(), 2);

    ASSERT_NE(table->GetRewardItem(2), nullptr);
    // Position 2 is the second row for day 1, so a lookup by day would give another row. Positions
    // run from 0 to 3, and those outside return null.
    EXPECT_EQ(table->GetRewardItem(2)->RewardName, "dup") << "by list position";
    EXPECT_EQ(table->GetRewardItem(4), nullptr);
    EXPECT_EQ(table->GetRewardItem(-1), nullptr);
    // Four rows with days 0, 1, 1 and 3 leave three keys.
    EXPECT_EQ(table->hashtable.size(), 3u);
    EXPECT_EQ(table->hashtable.at(1).RewardName, "b") << "a repeated day keeps its first row";

    Prefs::SetString("Reward_Clamp_DateTime", "03/02/2027 10:00");
    EXPECT_FALSE(table->CheckReward()) << "unreadable text counts as now";
    // The parser checks the calendar, the hour range and the two-digit padding, so a near miss is
    // refused and not rolled over to a neighbouring date.
    for (const char* bad : {"2027-02-30 10:00:00", "2027-03-02 24:00:00", "2027-3-02 10:00:00", ""})
        EXPECT_FALSE(KVXDailyRewardDataSystem::ParseLocal(bad).has_value()) << bad;
}

// Running does not write the stamp; ending the app does. Two seconds after the 10:00:00 start
// gives 10:00:02, with the fraction from the extra frame dropped.
TEST(DailyReward, TheClaimMomentIsWrittenAtAppEnd) {
    TestApp app(DemoRun());
    app.Frames(1);
    EXPECT_FALSE(Prefs::HasKey("Reward_Clamp_DateTime"));
    app.Seconds(2);
    app.Restart();
    EXPECT_EQ(Prefs::GetString("Reward_Clamp_DateTime"), "2027-03-01 10:00:02");
}

TEST(DailyReward, ResetDataEmptiesTheWholeStore) {
    TestApp app(DemoRun());
    app.Frames(2);
    // A key that has nothing to do with rewards, planted to show that the reset clears more than
    // its own keys.
    Prefs::SetInt("npa", 0);
    auto* popup = OpenDaily(app);
    Cell(popup, 0)->ClaimedButtonClick();
    KVXDailyRewardManager::Instance()->ResetData();
    EXPECT_EQ(OpenDays(), -1);
    EXPECT_EQ(Claimed(), -1);
    EXPECT_FALSE(Prefs::HasKey("npa"));
}

}  // namespace
