// The prize wheel: each sector pays what it says, a finished spin locks the wheel for six hours with
// a countdown that ends at zero and opens it, a spin moment in the future counts from now, and a
// real spin slows down and pays.
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "games/colourgate/menus/CharacterArt.h"
#include "games/colourgate/menus/CharacterManager.h"
#include "games/colourgate/menus/WheelManager.h"
#include "games/colourgate/save/DateText.h"
#include "tests/games/colourgate/menus/MenuTest.h"

using namespace colourgate_menus;
using testing_support::TestApp;

namespace {

// One row of the prize table. The angle is the wheel's z rotation in degrees, and coins is the
// whole balance afterwards, which equals the prize because each row starts from a fresh app.
struct PrizeCase {
    float angle;
    const char* text;
    int coins;
    bool character;
};

class WheelPrize : public ::testing::TestWithParam<PrizeCase> {};

// The manager is looked up only after the scene is open, so the pointer belongs to that scene.
// After a restart the wheel has to be opened and fetched again.
WheelManager* OpenWheel(TestApp& app) {
    Open(app, "OB_WheelPrize");
    return WheelManager::Instance();
}

// Visibility is judged by name lookup alone, so these checks rest on Find not returning a panel
// that is hidden.
bool Shown(std::string_view name) {
    SceneObject* object = SceneObject::Find(name);
    return object != nullptr;
}

}  // namespace

// Setting the rotation by hand and calling FinishSpin leaves out the motion, so the payout depends
// on the angle alone: 45 degrees must show "10 STARS" and leave 10 coins. The fixed clock lets the
// stored date be compared exactly.
TEST_P(WheelPrize, TheSectorUnderThePointerPays) {
    const PrizeCase& c = GetParam();
    TestApp app(At("2026-03-01T10:00:00Z"));
    WheelManager* wheel = OpenWheel(app);
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(Shown("LockPanel"));
    wheel->wheelGO->transform()->SetRotation(Quaternion::Euler(0, 0, c.angle));
    wheel->FinishSpin();
    EXPECT_EQ(wheel->prizeText->text, c.text);
    EXPECT_EQ(SaveLoad::savedGame->coins, c.coins);
    // The fallback of -1 keeps a missing key from passing as a balance of zero in the rows that
    // pay nothing.
    EXPECT_EQ(Prefs::GetInt("Coin", -1), c.coins);
    EXPECT_EQ(wheel->coinText->text, std::to_string(c.coins));
    EXPECT_EQ(Prefs::GetString("LastPrizeDate"), "01-03-2026 10:00");
    EXPECT_EQ(SaveLoad::CheckIsCharacterUnlocked("2"), c.character);
    EXPECT_EQ(Shown("CharacterImage"), c.character);
    if (c.character) {
        // Character ids count from one while the art and the saved list count from zero, so
        // character "2" is entry 1 in both.
        EXPECT_EQ(wheel->characterImage->sprite, CharacterArt::Design(1));
        EXPECT_TRUE((*SaveLoad::LoadGameInfo("Orbshift")->charInfos)[1].isUnlocked);
    }
    EXPECT_TRUE(Shown("ResultPanel"));
    EXPECT_FALSE(Shown("WheelPanel"));
    // The wheel is locked at once: no second spin.
    EXPECT_TRUE(Shown("LockPanel"));
    EXPECT_FALSE(wheel->spinButton->interactable);
    // Calling the handler directly goes past the disabled button, so the handler itself must
    // refuse the spin.
    wheel->ButtonSpinStart();
    EXPECT_EQ(wheel->spinState, SpinState::Finished);
}

// The whole degrees become the test names, such as 10Degrees, so two rows must not share the same
// whole number.
INSTANTIATE_TEST_SUITE_P(
    Angles, WheelPrize,
    ::testing::Values(PrizeCase{10, "Lucky! You have unlock new character.", 0, true},
                      PrizeCase{45, "10 STARS", 10, false}, PrizeCase{100, "25 STARS", 25, false},
                      PrizeCase{150, "0 STARS", 0, false}, PrizeCase{200, "99 STARS", 99, false},
                      PrizeCase{250, "50 STARS", 50, false}, PrizeCase{290, "25 STARS", 25, false},
                      PrizeCase{330, "0 STARS", 0, false}),
    [](const auto& info) { return std::to_string(static_cast<int>(info.param.angle)) + "Degrees"; });

// Ten degrees is the character sector in the table above. With ids 1 to 30 already unlocked there
// is none left to give, and no coins are paid in its place.
TEST(Wheel, TheCharacterSectorWithEveryCharacterBoughtGivesNothing) {
    TestApp app(At("2026-03-01T10:00:00Z"));
    SaveLoad::LoadSavedGame(10, 5);
    for (int id = 1; id <= 30; ++id) SaveLoad::UnlockCharacter(std::to_string(id));
    WheelManager* wheel = OpenWheel(app);
    wheel->wheelGO->transform()->SetRotation(Quaternion::Euler(0, 0, 10));
    wheel->FinishSpin();
    EXPECT_EQ(SaveLoad::savedGame->coins, 0);
    EXPECT_FALSE(Shown("CharacterImage"));
}

TEST(Wheel, ACharacterWithoutAPictureIsUnlockedWithNoneShown) {
    TestApp app(At("2026-03-01T10:00:00Z"));
    SaveLoad::LoadSavedGame(10, 5);
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_WheelPrize"));
    // Only entry 0 is left, so character "2", which needs entry 1, has no picture. The list is cut
    // before any frame runs, which is why this test loads the scene itself.
    CharacterManager::Instance()->characterSprites.resize(1);
    app.Frames(2);
    WheelManager* wheel = WheelManager::Instance();
    wheel->wheelGO->transform()->SetRotation(Quaternion::Euler(0, 0, 10));
    wheel->FinishSpin();
    EXPECT_TRUE(SaveLoad::CheckIsCharacterUnlocked("2"));
    EXPECT_FALSE(Shown("CharacterImage"));
}

// The test does not assume where the wheel stops: it reads the final angle, asks SectorAt for the
// sector and compares the payout with that.
TEST(Wheel, ASpinSpeedsUpSlowsDownAndPaysTheSectorItStopsAt) {
    TestApp app(At("2026-03-01T10:00:00Z"));
    WheelManager* wheel = OpenWheel(app);
    ASSERT_TRUE(app.Press("buttonSpin"));
    EXPECT_EQ(wheel->spinState, SpinState::Running);
    EXPECT_FALSE(wheel->spinButton->interactable);
    app.Seconds(1);
    EXPECT_GT(wheel->currentSpeed, 10.0f);
    ASSERT_TRUE(app.Until([&] { return wheel->spinState == SpinState::Finished; }, 20.0f));
    const WheelSector& sector =
        WheelManager::kSectors[WheelManager::SectorAt(wheel->wheelGO->transform()->eulerAngles().z)];
    EXPECT_EQ(wheel->prizeText->text, sector.prizeText);
    EXPECT_EQ(Prefs::GetInt("Coin"), sector.coins);
    ASSERT_TRUE(app.Press("buttonHome"));
    ASSERT_TRUE(app.Until([] { return InScene("OB_StartMenu"); }, 1.0f));
}

// A spin at 10:00 locks the wheel until 16:00, so at 12:30:15 there are 03:29:45 left.
TEST(Wheel, AfterASpinTheCountdownRunsToZeroAndThenOpensTheWheel) {
    TestApp app(At("2026-03-01T12:30:15Z"));
    SaveLoad::LoadSavedGame(10, 5);
    SaveLoad::SaveLastPrizeDate(*DateText::Parse("01-03-2026 10:00"));
    WheelManager* wheel = OpenWheel(app);
    EXPECT_TRUE(Shown("LockPanel"));
    EXPECT_EQ(wheel->hourText->text, "03:29:45");
    EXPECT_FALSE(app.Press("buttonSpin"));
    wheel->ButtonSpinStart();
    EXPECT_EQ(wheel->spinState, SpinState::Empty);

    // The stored date outlives the restart, but the old wheel pointer does not, so it is fetched
    // again.
    app.Restart(At("2026-03-01T15:59:58Z"));
    wheel = OpenWheel(app);
    EXPECT_EQ(wheel->hourText->text, "00:00:02");
    // Three seconds run one past the end, so the wheel has to open while its scene is showing.
    app.Seconds(3);
    EXPECT_EQ(wheel->hourText->text, "00:00:00") << "never below zero";
    EXPECT_FALSE(Shown("LockPanel"));
    EXPECT_TRUE(wheel->spinButton->interactable);

    // Exactly six hours after the spin counts as over.
    app.Restart(At("2026-03-01T16:00:00Z"));
    OpenWheel(app);
    EXPECT_FALSE(Shown("LockPanel"));
}

// The stored spin lies 56 hours ahead of the clock, which would otherwise mean a lock of 62 hours.
// Opening the wheel rewrites the date to the present minute, so the full six hours are left.
TEST(Wheel, ASpinStoredLaterThanNowCountsFromNow) {
    TestApp app(At("2026-03-01T12:00:00Z"));
    SaveLoad::LoadSavedGame(10, 5);
    SaveLoad::SaveLastPrizeDate(*DateText::Parse("03-03-2026 20:00"));
    WheelManager* wheel = OpenWheel(app);
    EXPECT_EQ(Prefs::GetString("LastPrizeDate"), "01-03-2026 12:00");
    EXPECT_EQ(wheel->hourText->text, "06:00:00");
}
