/*
 * Checks the progress kept after the first load: unlocked levels and characters, the current
 * character, counters, and the two dates that control the prize wheel and the lives period. An
 * unlock has to reach three places, the record in memory, the save file and the preference arrays
 * that mirror the record, so the tests look at them separately. The fixture loads a fresh save
 * first, because the unlocks work on that record. The closing test checks the date text on its
 * own.
 */
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "games/colourgate/save/DateText.h"
#include "games/colourgate/save/GameInfoContract.h"
#include "games/colourgate/save/PrefArrayCodec.h"
#include "games/colourgate/save/ShopCharacters.h"
#include "tests/games/colourgate/SaveTest.h"

using namespace Lumora::Modules::Orbshift;
using colourgate_testing::SaveTest;
using engine::Prefs;

namespace {

constexpr std::string_view kNotFound = "Character Unlock NOT SAVED, NOT FOUND ID";

// Constructing the fixture performs a first start, so a test begins with 30 characters, of which
// the first is unlocked, five tables of 100 locked levels, and both the file and the preferences
// written.
class ProgressionTest : public SaveTest {
  protected:
    ProgressionTest() { SaveLoad::LoadSavedGame(10, 5); }

    // Reads from disk rather than from savedGame, which shows whether a change was really saved. A
    // failed read is reported and gives a default record, so the caller does not dereference an
    // error.
    GameInfo FileRecord() const {
        auto read = GameInfoContract::Read(ReadFile(SaveFile()));
        EXPECT_TRUE(read.ok()) << read.error();
        return read.ok() ? *read : GameInfo();
    }

    // Here true means locked. The open position counts from zero, so level 5 is passed as 4, and
    // it must lie below length.
    static std::vector<bool> LockedExcept(std::size_t length, std::size_t open) {
        std::vector<bool> flags(length, true);
        flags[open] = false;
        return flags;
    }
};

}  // namespace

TEST_F(ProgressionTest, UnlockLevelOpensItInThePreferenceAndTheFile) {
    SaveLoad::UnlockLevel("Cave", 5);

    EXPECT_EQ(PrefArrayCodec::GetBoolArray("CaveLevelLocked"), LockedExcept(100, 4));
    EXPECT_FALSE((*SaveLoad::savedGame->caveLevels)[4].IsLocked());
    EXPECT_FALSE((*FileRecord().caveLevels)[4].IsLocked());
    // The flags of another mode still read as a hundred locked levels.
    EXPECT_EQ(Prefs::GetString("ChallengeLevelLocked"), "AmQAAAD///////////////8P");
    EXPECT_FALSE(log_.Contains(kNotFound));
}

TEST_F(ProgressionTest, UnlockOfALevelOrCharacterNotListedChangesNothing) {
    const std::string locks = Prefs::GetString("CaveLevelLocked");
    // With the file gone, any save made by a refused unlock would bring it back, which the check
    // at the end would notice.
    std::filesystem::remove(SaveFile());
    // "Fly" is not the name of the fly mode's keys, so nothing is listed under it.
    const struct {
        const char* mode;
        int level;
    } levels[] = {{"Cave", 101}, {"Cave", 0}, {"Fly", 3}};
    for (const auto& c : levels) {
        // One line per case: levels 101 and 0 lie just outside the table's 1 to 100.
        log_.Clear();
        SaveLoad::UnlockLevel(c.mode, c.level);
        EXPECT_EQ(log_.texts(), std::vector<std::string>{std::string(kNotFound)}) << c.mode << c.level;
    }
    log_.Clear();
    SaveLoad::UnlockCharacter("31");
    EXPECT_EQ(log_.texts(), std::vector<std::string>{std::string(kNotFound)});
    EXPECT_EQ(Prefs::GetString("CaveLevelLocked"), locks);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_FALSE(Prefs::HasKey("FlyLevelLocked"));
}

TEST_F(ProgressionTest, UnlockCharacterOpensItInThePreferenceAndTheFile) {
    EXPECT_TRUE(SaveLoad::CheckIsCharacterUnlocked("1"));
    EXPECT_FALSE(SaveLoad::CheckIsCharacterUnlocked("5"));
    // Compares addresses, so the result has to be the record's own entry and not a copy. Character
    // 1 is open from the start, which makes index 1 the first locked one.
    EXPECT_EQ(SaveLoad::GetFirstLockCharacter(), &(*SaveLoad::savedGame->charInfos)[1]);

    SaveLoad::UnlockCharacter("2");

    EXPECT_TRUE(SaveLoad::CheckIsCharacterUnlocked("2"));
    // An id that is not listed counts as locked.
    EXPECT_FALSE(SaveLoad::CheckIsCharacterUnlocked("31"));
    EXPECT_TRUE((*SaveLoad::savedGame->charInfos)[1].isUnlocked);
    EXPECT_TRUE((*FileRecord().charInfos)[1].isUnlocked);
    EXPECT_EQ(SaveLoad::GetFirstLockCharacter()->id, "3");
    // Changes the record in memory alone, which is enough here because GetFirstLockCharacter
    // searches the record.
    for (auto& character : *SaveLoad::savedGame->charInfos) character.isUnlocked = true;
    EXPECT_EQ(SaveLoad::GetFirstLockCharacter(), nullptr);
}

TEST_F(ProgressionTest, UnlocksRebuildAMirrorThatNoLongerMatchesTheRecord) {
    // Puts an opened level into the record before the preferences are wiped. If the rebuild used
    // default flags instead of the record, level 2 would come back locked.
    SaveLoad::UnlockLevel("Split", 2);
    Prefs::DeleteAll();
    // Set to a value other than 0 to show that rebuilding the arrays does not reset the mode's
    // current level.
    Prefs::SetInt("Split_CurrentLevel", 2);
    // A readable list, but of two ids where the record has 30, so a mismatch in length has to
    // trigger the rebuild as well.
    Prefs::SetString("CharacterID", "AwEB|12");
    Prefs::SetString("CharacterUnlocked", "not base64");

    SaveLoad::UnlockLevel("Split", 3);
    SaveLoad::UnlockCharacter("7");

    std::vector<bool> split(100, true);
    // Levels 2 and 3 sit at indexes 1 and 2.
    split[1] = split[2] = false;
    EXPECT_EQ(PrefArrayCodec::GetBoolArray("SplitLevelLocked"), split);
    EXPECT_EQ(PrefArrayCodec::GetStringArray("SplitLevelIDs").size(), 100u);
    EXPECT_EQ(Prefs::GetInt("Split_CurrentLevel"), 2);
    EXPECT_FALSE(Prefs::HasKey("CaveLevelIDs")) << "only the arrays an unlock looks into are rebuilt";
    EXPECT_TRUE(SaveLoad::CheckIsCharacterUnlocked("7"));
    EXPECT_TRUE(SaveLoad::CheckIsCharacterUnlocked("1"));
    EXPECT_EQ(PrefArrayCodec::GetStringArray("CharacterID").size(), 30u);
    EXPECT_TRUE(log_.Contains("SaveLoad: SplitLevelIDs rebuilt from the save file"));
    EXPECT_TRUE(log_.Contains("Corrupt preference file for CharacterUnlocked"));
    EXPECT_FALSE((*FileRecord().splitLevels)[2].IsLocked());
}

TEST_F(ProgressionTest, CurrentCharacterPictureFollowsTheCurrentId) {
    // Stand-in pictures: only their identity matters here.
    static int marks[30];
    ShopCharacters::Sprites sprites;
    // The shared_ptr is built from an empty owner and a bare address, so it compares by that
    // address and deletes nothing. The pointers must not be dereferenced, since no Sprite lies
    // behind them.
    for (int& mark : marks)
        sprites.emplace_back(std::shared_ptr<void>(), reinterpret_cast<engine::Sprite*>(&mark));
    EXPECT_EQ(SaveLoad::GetCurrentCharSprite(), nullptr) << "no shop manager";
    // Hands out the address of the local vector, so the resize and clear below take effect without
    // registering again.
    ShopCharacters::SetLookup([&sprites] { return &sprites; });

    EXPECT_EQ(SaveLoad::GetCurrentCharSprite(), sprites[0]);
    SaveLoad::SaveCurrentCharId("3");
    EXPECT_EQ(SaveLoad::savedGame->currentCharId, "3");
    EXPECT_EQ(SaveLoad::GetCurrentCharSprite(), sprites[2]);
    // An id that is not listed falls back to the last character, index 29.
    SaveLoad::SaveCurrentCharId("77");
    EXPECT_EQ(SaveLoad::GetCurrentCharSprite(), sprites[29]);
    sprites.resize(10);
    EXPECT_EQ(SaveLoad::GetCurrentCharSprite(), nullptr) << "fewer pictures than characters";
    sprites.clear();
    EXPECT_EQ(SaveLoad::GetCurrentCharSprite(), nullptr);
}

TEST_F(ProgressionTest, CountersKeepTheirKeys) {
    EXPECT_EQ(SaveLoad::GetDieTimes(), 0);
    EXPECT_EQ(SaveLoad::SaveIncrDieTimes(), 1);
    EXPECT_EQ(Prefs::GetInt("DieTimes"), 1);
    EXPECT_EQ(SaveLoad::GetDieTimes(), 1);
    SaveLoad::SaveDieTimes(INT_MAX);
    // The counter stays at the largest int instead of overflowing.
    EXPECT_EQ(SaveLoad::SaveIncrDieTimes(), INT_MAX);

    SaveLoad::SaveCurrentLevel("ColorFly", 9);
    EXPECT_EQ(Prefs::GetInt("ColorFly_CurrentLevel"), 9);
    EXPECT_EQ(SaveLoad::GetCurrentLevel("ColorFly"), 9);
    SaveLoad::SaveActiveLevel(4);
    EXPECT_EQ(Prefs::GetInt("ActiveLevel"), 4);
    EXPECT_EQ(SaveLoad::GetLastScene(), "");
    SaveLoad::SaveLastScene("OB_GameCave");
    EXPECT_EQ(Prefs::GetString("LastSceneName"), "OB_GameCave");
    EXPECT_FALSE(SaveLoad::CheckIsRate());
    SaveLoad::SaveIsRate(1);
    EXPECT_TRUE(SaveLoad::CheckIsRate());
    // Copies the record's coins into the preference, so a change to savedGame->coins shows up
    // there after the next SaveCoin.
    SaveLoad::SaveCoin();
    EXPECT_EQ(SaveLoad::GetCoin(), 0);
    SaveLoad::savedGame->coins = 12;
    SaveLoad::SaveCoin();
    EXPECT_EQ(Prefs::GetInt("Coin"), 12);
}

TEST_F(ProgressionTest, PrizeWheelOpensSixHoursAfterTheLastSpin) {
    EXPECT_TRUE(SaveLoad::CanUsePrizeWheel()) << "never spun";
    // The stored text has no seconds, so the 45 are lost and the six hours run from 10:00:00. The
    // wheel therefore opens at 16:00:00, not at 16:00:45.
    SetNow("2025-01-03T10:00:45Z");
    SaveLoad::SaveLastPrizeDate(engine::Clock::LocalNow());
    EXPECT_EQ(Prefs::GetString("LastPrizeDate"), "03-01-2025 10:00");
    const struct {
        const char* now;
        bool open;
    } cases[] = {
        {"2025-01-03T10:00:00Z", false},
        {"2025-01-03T15:59:59Z", false},
        {"2025-01-03T16:00:00Z", true},
        {"2025-01-04T01:00:00Z", true},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(SaveLoad::CanUsePrizeWheel(), c.open) << c.now;
    }
    // A text written with another time separator is no date, so the wheel is open.
    Prefs::SetString("LastPrizeDate", "03-01-2025 10.00");
    SetNow("2025-01-03T10:01:00Z");
    // A date that cannot be read counts like no spin at all.
    EXPECT_TRUE(SaveLoad::CanUsePrizeWheel());
    EXPECT_FALSE(SaveLoad::GetLastPrizeDate().has_value());
}

TEST_F(ProgressionTest, LivesPeriodEndsAfterItsDays) {
    EXPECT_TRUE(SaveLoad::IsLimitedLivesDate(1)) << "no game over yet";
    SetNow("2025-01-03T22:30:00Z");
    SaveLoad::SaveLimitedLivesDate(engine::Clock::LocalNow());
    EXPECT_EQ(Prefs::GetString("LastLivesDate"), "03-01-2025 22:30");
    // Calendar days are counted, not spans of 24 hours. With 1 day from 3 January 22:30, the
    // period lasts through 4 January 23:59, more than 25 hours later, and ends at midnight. With 0
    // it ends at the first midnight, and a negative count is over at once.
    const struct {
        int days;
        const char* now;
        bool within;
    } cases[] = {
        {1, "2025-01-03T23:00:00Z", true},  {1, "2025-01-04T23:59:00Z", true},
        {1, "2025-01-05T00:00:00Z", false}, {0, "2025-01-03T23:59:00Z", true},
        {0, "2025-01-04T00:00:00Z", false}, {-1, "2025-01-03T23:00:00Z", false},
        {30, "2025-02-02T12:00:00Z", true}, {30, "2025-02-03T00:00:00Z", false},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(SaveLoad::IsLimitedLivesDate(c.days), c.within) << c.days << " " << c.now;
    }
    Prefs::SetString("LastLivesDate", "garbage");
    // An unreadable date is treated as if no game over had been stored, so the period counts as
    // running.
    EXPECT_TRUE(SaveLoad::IsLimitedLivesDate(1));
}

TEST(DateText, ReadsOnlyItsOwnPattern) {
    // 2024 is a leap year, so this day exists; the same day in 2025 is among the refused texts
    // below.
    const auto moment = DateText::Parse("29-02-2024 23:59");
    ASSERT_TRUE(moment.has_value());
    EXPECT_EQ(DateText::Format(*moment), "29-02-2024 23:59");
    EXPECT_EQ(*moment, *engine::Clock::ParseIso8601("2024-02-29T23:59:00Z"));
    // Seconds are cut off, not rounded up to the next minute.
    EXPECT_EQ(DateText::Format(*engine::Clock::ParseIso8601("2000-01-01T00:00:59Z")), "01-01-2000 00:00");
    // The pattern has a fixed width and takes digits alone: a one-digit day, a trailing blank, a
    // plus sign and a letter O in place of a zero are refused, as are days, months, hours and
    // minutes out of range.
    for (const char* bad : {"", "3-01-2025 10:00", "29-02-2025 10:00", "03-13-2025 10:00", "00-01-2025 10:00",
                            "03-01-2025 24:00", "03-01-2025 10:60", "03-01-2025 10:00 ", "03/01/2025 10:00",
                            "03-01-2025T10:00", "03-01-0000 10:00", "03-01-2025 1O:00", "+3-01-2025 10:00",
                            // Beyond what the engine clock can hold.
                            "03-01-9999 10:00", "03-01-1000 10:00"}) {
        EXPECT_FALSE(DateText::Parse(bad).has_value()) << bad;
    }
}
