/*
 * Checks the life of the save file: first start, loading, upgrading, recovery from damage, saving
 * and deletion. LoadSavedGame takes the record from the file and the counters from the
 * preferences; without a readable file it writes a fresh record and fills the preferences from it.
 * Tests that need a particular start write the file and the preferences first and then load, since
 * the load decides what is kept, replaced or added. Loops over several cases reset the engine's
 * static state and set the data folder again before each load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <iterator>
#include <set>

#include "engine/store/Prefs.h"
#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/GameInfoContract.h"
#include "games/colourgate/save/PrefArrayCodec.h"
#include "games/colourgate/save/RoundScore.h"
#include "games/colourgate/save/ShopCharacters.h"
#include "tests/engine/formats/TestBytes.h"
#include "tests/games/colourgate/SaveTest.h"

using namespace Lumora::Modules::Orbshift;
using colourgate_testing::SaveTest;
using engine::Prefs;

namespace {

// The prefixes of the preference keys. The fly levels go by "ColorFly" here, although their member
// in the record is flyLevels.
constexpr const char* kModes[] = {"Challenge", "Reserved", "Cave", "ColorFly", "Split"};

// The last two arguments have to match the lives passed to LoadSavedGame(10, 5), or the
// comparisons with a first start fail.
GameInfo FreshRecord() {
    return GameInfo(30, 100, 100, 100, 100, 100, 10, 5);
}

class SaveLoadTest : public SaveTest {
  protected:
    // Writes the file without going through SaveLoad, so no preference changes along with it.
    void WriteRecord(const GameInfo& record) { WriteFile(SaveFile(), GameInfoContract::Write(record)); }

    // Shows what is on disk, which may differ from savedGame until the next save. A failed read is
    // reported and gives a default record.
    GameInfo FileRecord() const {
        auto read = GameInfoContract::Read(ReadFile(SaveFile()));
        EXPECT_TRUE(read.ok()) << read.error();
        return read.ok() ? *read : GameInfo();
    }

    // The damaged files kept aside ("Orbshift.sav.broken-<UTC stamp>[-n]").
    std::set<std::filesystem::path> AsideCopies() const {
        // The ordering of std::set matters: set_difference and includes further down need sorted
        // ranges.
        std::set<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            if (entry.path().filename().string().rfind("Orbshift.sav.broken-", 0) == 0)
                copies.insert(entry.path());
        return copies;
    }

    // A record as an older version left it: fewer characters and no cave, fly or split tables.
    static GameInfo OldRecord() {
        // Character 4 is unlocked so that an upgrade which rebuilt the table, instead of extending
        // it, would be noticed.
        GameInfo record(20, 100, 100);
        (*record.charInfos)[3].isUnlocked = true;
        return record;
    }
};

}  // namespace

TEST_F(SaveLoadTest, FirstStartWritesAFreshRecordAndItsPreferences) {
    SaveLoad::LoadSavedGame(10, 5);

    ASSERT_TRUE(SaveLoad::loadSavedGameComplete);
    ASSERT_TRUE(SaveLoad::savedGame.has_value());
    EXPECT_TRUE(*SaveLoad::savedGame == FreshRecord());
    EXPECT_EQ(ReadFile(SaveFile()), GameInfoContract::Write(FreshRecord()));

    EXPECT_EQ(
        Prefs::GetString("CharacterID"),
        "AwEBAQEBAQEBAQICAgICAgICAgICAgICAgICAgICAg==|123456789101112131415161718192021222324252627282930");
    EXPECT_EQ(Prefs::GetString("CharacterUnlocked"), "Ah4AAAABAAAA");
    const std::string hundredIds = Prefs::GetString("ChallengeLevelIDs");
    EXPECT_EQ(hundredIds.size(), 329u);
    for (const std::string mode : kModes) {
        EXPECT_EQ(Prefs::GetString(mode + "LevelLocked"), "AmQAAAD///////////////8P") << mode;
        EXPECT_EQ(Prefs::GetString(mode + "LevelIDs"), hundredIds) << mode;
        // HasKey and the default of -1 tell a stored 0 from a key that was not written.
        EXPECT_TRUE(Prefs::HasKey(mode + "_CurrentLevel")) << mode;
        EXPECT_EQ(Prefs::GetInt(mode + "_CurrentLevel", -1), 0) << mode;
    }
    EXPECT_EQ(Prefs::GetInt("firstInitialize"), 1);
    EXPECT_EQ(Prefs::GetString("CurrentVersion"), "1.0.0");
    EXPECT_TRUE(log_.texts(engine::LogLevel::Warning).empty());
}

TEST_F(SaveLoadTest, LoadKeepsTheFileAndTakesTheCountersFromThePreferences) {
    // Each counter in the file differs from its preference below, so the result shows which side
    // won: coins are 999 here and 7 there, and 7 has to come out.
    GameInfo stored = FreshRecord();
    stored.coins = 999;
    stored.highScore = 1;
    stored.normalLives = 2;
    stored.currentCharId = "9";
    (*stored.caveLevels)[0].SetIsLocked(false);
    WriteRecord(stored);
    // Marks the save as current, which keeps the upgrade out of this test.
    Prefs::SetString("CurrentVersion", "1.0.0");
    Prefs::SetInt("Coin", 7);
    Prefs::SetInt("TimesPlay", 3);
    // Written by the stick-bridge game, which keeps its best score under the same key.
    Prefs::SetInt("HighScore", 57);
    Prefs::SetString("CurrentCharId", "4");

    SaveLoad::LoadSavedGame(10, 5);

    const GameInfo& record = *SaveLoad::savedGame;
    EXPECT_EQ(record.coins, 7);
    EXPECT_EQ(record.timesPlay, 3);
    EXPECT_EQ(record.highScore, 57);
    EXPECT_EQ(record.currentCharId, "4");
    // No preference is set for the lives, so the file's 2 stays; the 10 passed to the load is
    // meant for a fresh record.
    EXPECT_EQ(record.normalLives, 2);
    EXPECT_FALSE((*record.caveLevels)[0].IsLocked());
    // Loading an existing file does not write the character arrays to the preferences; a first
    // start does.
    EXPECT_FALSE(Prefs::HasKey("CharacterID"));
    EXPECT_EQ(Prefs::GetInt("firstInitialize"), 1);
    // The file still has 999 coins: the counters were taken over in memory and not written back.
    EXPECT_TRUE(FileRecord() == stored);
}

TEST_F(SaveLoadTest, UpgradeLengthensAnOldCharacterTable) {
    // An empty version text counts as old, just like "0.9". Without a shop the table grows to 30,
    // otherwise to the number of pictures.
    const struct {
        const char* version;
        int sprites;
        std::size_t length;
        int firstNewPrice;
    } cases[] = {
        // 20 + 5 * 20 + 30 / 2, then 5 more for each next character.
        {"0.9", 0, 30, 135},
        {"", 0, 30, 135},
        // A shop with 41 pictures: 20 + 100 + 20.
        {"0.9", 41, 41, 140},
    };
    for (const auto& c : cases) {
        // Resetting also drops what the previous case left in the preferences and lookups, so the
        // folder has to be set again before the file is written.
        engine::Statics::ResetAll();
        engine::DataFolder::Set(folder_.path());
        WriteRecord(OldRecord());
        Prefs::SetString("CurrentVersion", c.version);
        // The entries are empty pictures, as the upgrade needs no more than their number.
        const ShopCharacters::Sprites sprites(static_cast<std::size_t>(c.sprites));
        if (c.sprites > 0) ShopCharacters::SetLookup([&sprites] { return &sprites; });

        SaveLoad::LoadSavedGame(10, 5);

        const auto& characters = *SaveLoad::savedGame->charInfos;
        ASSERT_EQ(characters.size(), c.length) << c.version;
        EXPECT_TRUE((*OldRecord().charInfos)[3] == characters[3]);
        // Index 20 is the first added entry and gets the id "21". Its price is 135 in the 30-entry
        // cases, which end at 180 for id "30"; with 41 pictures the prices run from 140 to 240.
        for (std::size_t i = 20; i < c.length; ++i) {
            const int price = c.firstNewPrice + 5 * static_cast<int>(i - 20);
            EXPECT_TRUE(characters[i] == CharacterInfo(std::to_string(i + 1), price)) << i;
        }
        // The longer table is saved and mirrored at once; the new level tables wait for the next save.
        const GameInfo file = FileRecord();
        EXPECT_EQ(file.charInfos->size(), c.length);
        EXPECT_FALSE(file.caveLevels.has_value());
        EXPECT_EQ(PrefArrayCodec::GetStringArray("CharacterID").size(), c.length);
        EXPECT_EQ(PrefArrayCodec::GetBoolArray("CharacterUnlocked"),
                  SaveLoad::savedGame->getCharacterUnlock());
        EXPECT_EQ(Prefs::GetString("CurrentVersion"), "1.0.0");
    }
}

TEST_F(SaveLoadTest, UpgradeOfACurrentVersionOnlyAddsMissingLevelTables) {
    // The null entry stores no version at all. That does not lengthen the character table, whereas
    // the empty text in the test above does.
    for (const char* version : {"1.0.0", "1.0.1", "2.0", static_cast<const char*>(nullptr)}) {
        engine::Statics::ResetAll();
        engine::DataFolder::Set(folder_.path());
        GameInfo old = OldRecord();
        // An empty table is filled in the same way as a null one.
        old.flyLevels = std::vector<LevelItem>{};
        WriteRecord(old);
        if (version) Prefs::SetString("CurrentVersion", version);
        // Belongs to a mode whose table exists, so it has to stay 12 while the three added modes
        // start at 0.
        Prefs::SetInt("Challenge_CurrentLevel", 12);

        SaveLoad::LoadSavedGame(10, 5);

        const GameInfo& record = *SaveLoad::savedGame;
        EXPECT_EQ(record.charInfos->size(), 20u);
        EXPECT_TRUE(record.challengeLevels == old.challengeLevels);
        for (const auto* table : {&record.caveLevels, &record.flyLevels, &record.splitLevels}) {
            EXPECT_EQ(*table, GameInfo::LockedLevels(100));
        }
        for (const std::string mode : {"Cave", "ColorFly", "Split"}) {
            EXPECT_EQ(Prefs::GetString(mode + "LevelLocked"), "AmQAAAD///////////////8P") << mode;
            EXPECT_EQ(Prefs::GetInt(mode + "_CurrentLevel", -1), 0) << mode;
        }
        EXPECT_EQ(Prefs::GetInt("Challenge_CurrentLevel"), 12);
        EXPECT_FALSE(Prefs::HasKey("CharacterID"));
        EXPECT_TRUE(FileRecord() == old) << "the file waits for the next save";
    }
}

TEST_F(SaveLoadTest, IncreaseCharactersAddsEmptySlots) {
    // Starts out null, so the first call also has to create the table. Counts of zero and below
    // leave it unchanged.
    GameInfo::Characters table;
    SaveLoad::IncreaseCharacters(table, 2);
    EXPECT_EQ(table, (std::vector<CharacterInfo>{CharacterInfo(), CharacterInfo()}));
    SaveLoad::IncreaseCharacters(table, 0);
    SaveLoad::IncreaseCharacters(table, -3);
    EXPECT_EQ(table->size(), 2u);
}

TEST_F(SaveLoadTest, KeepsAnUnreadableFileAsideBeforeAFreshRecordReplacesIt) {
    using engine::formats::testing::Bytes;
    const auto fresh = GameInfoContract::Write(FreshRecord());
    // A well-formed record that is too large to be a save file.
    GameInfo huge = FreshRecord();
    // From level 10000 on, an entry takes about 47 bytes, which brings 25000 of them above 1.1
    // million bytes, past the 1048576 of 1 MiB.
    huge.challengeLevels = GameInfo::LockedLevels(25000);
    const auto hugeBytes = GameInfoContract::Write(huge);
    // If the limit were raised past this size, the case would test nothing, so the test stops
    // here.
    ASSERT_GT(hugeBytes.size(), SaveLoad::kMaxSaveFileBytes);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"noise", Bytes("de ad be ef")},
        {"truncated", std::vector<std::uint8_t>(fresh.begin(), fresh.end() - 1)},
        {"another type", Bytes("40 05 'Other' 01")},
        {"dictionary record", Bytes("42 04 01")},
        {"larger than 1 MiB", hugeBytes},
    };
    // Collects the copies of the earlier cases. The folder is shared by all cases, so the new copy
    // is found as the difference.
    std::set<std::filesystem::path> kept;
    for (const auto& c : cases) {
        engine::Statics::ResetAll();
        engine::DataFolder::Set(folder_.path());
        log_.Clear();
        // Replaces the fresh file that the previous case left behind.
        WriteFile(SaveFile(), c.bytes);

        SaveLoad::LoadSavedGame(10, 5);

        const auto aside = AsideCopies();
        std::vector<std::filesystem::path> added;
        std::set_difference(aside.begin(), aside.end(), kept.begin(), kept.end(), std::back_inserter(added));
        // One damaged file gives exactly one new copy, even when the cases follow each other so
        // fast that their time stamps are equal.
        ASSERT_EQ(added.size(), 1u) << c.what;
        EXPECT_TRUE(std::includes(aside.begin(), aside.end(), kept.begin(), kept.end()))
            << "earlier copies are not overwritten";
        // The copy holds the original bytes, including those of the file that was refused for its
        // size alone.
        EXPECT_EQ(ReadFile(added[0]), c.bytes) << c.what;
        EXPECT_EQ(ReadFile(SaveFile()), fresh) << c.what;
        EXPECT_TRUE(*SaveLoad::savedGame == FreshRecord()) << c.what;
        EXPECT_TRUE(log_.Contains("SaveLoad: Orbshift.sav cannot be read; kept aside as " +
                                  added[0].filename().string()))
            << c.what;
        kept = aside;
    }
}

TEST_F(SaveLoadTest, ReportsFilesItCannotWriteAsFailure) {
    // A name that leads out of the data folder is refused, and nothing appears in the parent
    // folder.
    EXPECT_FALSE(SaveLoad::SaveGameInfo(FreshRecord(), "../Orbshift"));
    EXPECT_FALSE(std::filesystem::exists(folder_.path().parent_path() / "Orbshift.sav"));
    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::create_directory(SaveFile());
    // With something inside, the folder can be neither overwritten nor removed as an empty one.
    std::filesystem::create_directory(SaveFile() / "inside");
    log_.Clear();
    EXPECT_FALSE(SaveLoad::SaveGameInfo(FreshRecord(), "Orbshift"));
    EXPECT_FALSE(log_.texts(engine::LogLevel::Error).empty());
    EXPECT_FALSE(SaveLoad::LoadGameInfo("Orbshift").has_value());
}

TEST_F(SaveLoadTest, FindsAndDeletesSaveFiles) {
    EXPECT_FALSE(SaveLoad::DoesSaveGameInfoExist("Orbshift"));
    EXPECT_FALSE(SaveLoad::LoadGameInfo("Orbshift").has_value());
    EXPECT_TRUE(log_.lines().empty()) << "a missing file is not damage";
    EXPECT_EQ(SaveLoad::GetSavePath("Orbshift"), SaveFile());
    ASSERT_TRUE(SaveLoad::SaveGameInfo(FreshRecord(), "Orbshift"));
    EXPECT_TRUE(SaveLoad::DoesSaveGameInfoExist("Orbshift"));
    EXPECT_TRUE(SaveLoad::LoadGameInfo("Orbshift") == FreshRecord());
    EXPECT_TRUE(SaveLoad::DeleteSaveGameInfo("Orbshift"));
    EXPECT_FALSE(SaveLoad::DoesSaveGameInfoExist("Orbshift"));
    // Deleting a file that does not exist counts as success.
    EXPECT_TRUE(SaveLoad::DeleteSaveGameInfo("Orbshift"));

    SaveLoad::LoadSavedGame(10, 5);
    Prefs::SetInt("Coin", 5);
    // Clears the preferences together with the file; otherwise the old coins would be carried into
    // the next fresh record.
    SaveLoad::DeleteAllGameSaved();
    EXPECT_FALSE(SaveLoad::DoesSaveGameInfoExist("Orbshift"));
    EXPECT_FALSE(Prefs::HasKey("Coin"));
    EXPECT_FALSE(Prefs::HasKey("CharacterID"));
}

TEST_F(SaveLoadTest, SaveGameStoresCoinsTheBestScoreAndTheFile) {
    // Scores are rounded up before the comparison: 56.9 becomes 57 and does not beat 57, while
    // 57.2 becomes 58 and does. A score beyond the range of int is held at INT_MAX.
    const struct {
        std::optional<float> score;
        int best;
    } cases[] = {
        // Without a round controller there is no score to compare.
        {std::nullopt, 57}, {56.9f, 57}, {57.0f, 57}, {57.2f, 58}, {1e20f, INT_MAX},
    };
    for (const auto& c : cases) {
        engine::Statics::ResetAll();
        engine::DataFolder::Set(folder_.path());
        std::filesystem::remove(SaveFile());
        // Has to be set before the load, which copies the best score from the preferences into the
        // record.
        Prefs::SetInt("HighScore", 57);
        SaveLoad::LoadSavedGame(10, 5);
        SaveLoad::savedGame->coins = 44;
        // Captures the score by value, so the lookup does not depend on the loop variable.
        if (c.score) RoundScore::SetLookup([score = *c.score] { return score; });

        SaveLoad::SaveGame();

        EXPECT_EQ(Prefs::GetInt("HighScore"), c.best);
        EXPECT_EQ(SaveLoad::GetHighcore(), c.best);
        EXPECT_EQ(Prefs::GetInt("Coin"), 44);
        const GameInfo file = FileRecord();
        EXPECT_EQ(file.coins, 44);
        EXPECT_EQ(file.highScore, c.best);
    }
}

TEST_F(SaveLoadTest, WorksWithoutALoadedRecord) {
    // savedGame is empty because nothing was loaded. These calls have to return without touching a
    // record, and none of them may create a save file.
    SaveLoad::SaveGame();
    SaveLoad::UpgradeVersion();
    SaveLoad::UnlockCharacter("1");
    SaveLoad::InitializeCharacterInfo();
    EXPECT_EQ(SaveLoad::GetFirstLockCharacter(), nullptr);
    EXPECT_EQ(SaveLoad::GetCurrentCharSprite(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}
