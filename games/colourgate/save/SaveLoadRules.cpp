// The rules SaveLoad applies to the record and its preferences: the best score, unlocks, the prize
// wheel's cooldown, the lives period and the picture of the character in use.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/PrefArrayCodec.h"
#include "games/colourgate/save/RoundScore.h"
#include "games/colourgate/save/SaveLoad.h"
#include "games/colourgate/save/ShopCharacters.h"

namespace Lumora::Modules::Orbshift {

namespace {

// Logged for a missing level as well as for a missing character, so the text alone does not tell
// which lookup failed.
constexpr std::string_view kNotFound = "Character Unlock NOT SAVED, NOT FOUND ID";

// The two parts are joined with no separator, so every reader and writer of a mode's preference
// has to build its key this way.
std::string Key(std::string_view modeName, std::string_view suffix) {
    return std::string(modeName) + std::string(suffix);
}

// The position is what ties an id to its flag and to its row in the record: all three are kept in
// the same order. With duplicate ids the first one wins.
std::optional<std::size_t> PositionOf(const std::vector<std::string>& ids, std::string_view id) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return std::nullopt;
    return static_cast<std::size_t>(it - ids.begin());
}

// The ceiling of a score as a stored integer, kept within the integer range.
int CeilingOf(float score) {
    const double ceiling = std::ceil(static_cast<double>(score));
    // Converting a double beyond the int range is undefined, so this test must come before the
    // cast. The work is done in double because a float cannot hold INT_MAX exactly.
    if (ceiling >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(ceiling);
}

// Rewrites the ids preference from the record when its length no longer matches the table.
void RepairIds(std::string_view key, std::size_t length, const std::vector<std::optional<std::string>>& ids) {
    // Only the length is compared; a list of the right length is kept even if its contents differ
    // from the record.
    if (PrefArrayCodec::GetStringArray(key).size() == length) return;
    engine::Log::Warning("SaveLoad: " + std::string(key) + " rebuilt from the save file");
    PrefArrayCodec::SetStringArray(key, ids);
}

void RepairFlags(std::string_view key, std::size_t length, const std::vector<bool>& flags) {
    if (PrefArrayCodec::GetBoolArray(key).size() == length) return;
    engine::Log::Warning("SaveLoad: " + std::string(key) + " rebuilt from the save file");
    PrefArrayCodec::SetBoolArray(key, flags);
}

// Writes the whole record. Callers have already changed the preferences by then, so without a
// record the unlock lives in the preferences alone.
void SaveRecord() {
    if (!SaveLoad::savedGame) {
        engine::Log::Warning("SaveLoad: no record to save");
        return;
    }
    SaveLoad::SaveGameInfo(*SaveLoad::savedGame, Constants::SAVED_GAME_NAME);
}

}  // namespace

// Rounds a new best up and puts it in both the preference and the record in memory; the save file
// is not written here. With a best of 41, a score of 41.2 stores 42, and a later 41.9 no longer
// counts as better.
void SaveLoad::SaveScore() {
    const auto score = RoundScore::Current();
    if (!score || !savedGame) return;
    // The negated form also turns away a score that is not a number, since every comparison with
    // one is false.
    if (!(*score > static_cast<float>(savedGame->highScore))) return;
    const int best = CeilingOf(*score);
    engine::Prefs::SetInt("HighScore", best);
    savedGame->highScore = best;
}

// The record is the source and the preferences are the copy, so with no record or no table there
// is nothing to rebuild from and they stay as they are.
void SaveLoad::RepairCharacterPrefs() {
    if (!savedGame || !savedGame->charInfos) return;
    const std::size_t length = savedGame->charInfos->size();
    RepairIds(Constants::CHARACTER_ID, length, savedGame->getCharacterIDs());
    RepairFlags(Constants::CHARACTER_UNLOCKED, length, savedGame->getCharacterUnlock());
}

void SaveLoad::RepairLevelPrefs(std::string_view modeName) {
    if (!savedGame) return;
    const GameInfo::Levels* table = savedGame->LevelTable(modeName);
    // Two tests are needed: there may be no table for the mode, and the one pointed to may hold
    // nothing.
    if (!table || !*table) return;
    RepairIds(Key(modeName, Constants::LEVEL_IDS), (*table)->size(), GameInfo::LevelIDs(*table));
    // Levels store "locked" where characters store "unlocked", so true has the opposite meaning in
    // the two flag lists.
    RepairFlags(Key(modeName, Constants::LEVEL_LOCKEDS), (*table)->size(), GameInfo::LevelLocks(*table));
}

// The repair runs first so that a position found in the ids preference also fits the flags and the
// record. Unlocking a character twice is harmless: the same value is written again.
void SaveLoad::UnlockCharacter(std::string_view id) {
    RepairCharacterPrefs();
    const auto position = PositionOf(PrefArrayCodec::GetStringArray(Constants::CHARACTER_ID), id);
    if (!position) {
        engine::Log::Warning(kNotFound);
        return;
    }
    auto flags = PrefArrayCodec::GetBoolArray(Constants::CHARACTER_UNLOCKED);
    // Without a record the repair does nothing, so the flags can still be shorter than the ids.
    if (*position < flags.size()) {
        flags[*position] = true;
        PrefArrayCodec::SetBoolArray(Constants::CHARACTER_UNLOCKED, flags);
    }
    if (savedGame && savedGame->charInfos && *position < savedGame->charInfos->size()) {
        (*savedGame->charInfos)[*position].isUnlocked = true;
    }
    SaveRecord();
}

void SaveLoad::UnlockLevel(std::string_view modeName, int level) {
    RepairLevelPrefs(modeName);
    // Level ids are stored as text, so level 7 is looked up as "7".
    const auto position = PositionOf(PrefArrayCodec::GetStringArray(Key(modeName, Constants::LEVEL_IDS)),
                                     std::to_string(level));
    if (!position) {
        engine::Log::Warning(kNotFound);
        return;
    }
    const std::string locksKey = Key(modeName, Constants::LEVEL_LOCKEDS);
    auto locks = PrefArrayCodec::GetBoolArray(locksKey);
    if (*position < locks.size()) {
        // False is the unlocked state here.
        locks[*position] = false;
        PrefArrayCodec::SetBoolArray(locksKey, locks);
    }
    GameInfo::Levels* table = savedGame ? savedGame->LevelTable(modeName) : nullptr;
    if (table && *table && *position < (*table)->size()) (**table)[*position].SetIsLocked(false);
    SaveRecord();
}

// Reads the preferences alone and repairs nothing; an unknown id or a flag list that is too short
// counts as locked.
bool SaveLoad::CheckIsCharacterUnlocked(std::string_view id) {
    const auto position = PositionOf(PrefArrayCodec::GetStringArray(Constants::CHARACTER_ID), id);
    if (!position) return false;
    const auto flags = PrefArrayCodec::GetBoolArray(Constants::CHARACTER_UNLOCKED);
    return *position < flags.size() && flags[*position];
}

// Goes by table order. The pointer leads into the record's own table, so it must not be kept once
// that table is resized or replaced.
CharacterInfo* SaveLoad::GetFirstLockCharacter() {
    if (!savedGame || !savedGame->charInfos) return nullptr;
    for (auto& character : *savedGame->charInfos) {
        if (!character.isUnlocked) return &character;
    }
    return nullptr;
}

std::shared_ptr<engine::Sprite> SaveLoad::GetCurrentCharSprite() {
    if (!savedGame || !savedGame->charInfos || savedGame->charInfos->empty()) return nullptr;
    const auto* sprites = ShopCharacters::Current();
    if (!sprites || sprites->empty()) return nullptr;
    const auto& characters = *savedGame->charInfos;
    const std::string current = GetCurrentCharId();
    const auto match = std::find_if(characters.begin(), characters.end(),
                                    [&](const CharacterInfo& character) { return character.id == current; });
    // An id that is not in the table falls back to the last character. The table is known to hold
    // something by now, so the subtraction cannot wrap.
    const auto position = static_cast<std::size_t>(match != characters.end()
                                                       ? match - characters.begin()
                                                       : static_cast<std::ptrdiff_t>(characters.size() - 1));
    // The shop may hold fewer pictures than the table has characters.
    if (position >= sprites->size()) return nullptr;
    return (*sprites)[position];
}

// A player with no stored prize date may spin at once. The wheel opens again at exactly the last
// prize plus the delta, measured on local time.
bool SaveLoad::CanUsePrizeWheel() {
    const auto last = GetLastPrizeDate();
    if (!last) return true;
    return engine::Clock::LocalNow() >= *last + std::chrono::hours(Constants::PRIZE_HOUR_DELTA);
}

// Counts day numbers and not hours, with the last day included: for a date on day 100 and 2 days,
// the answer is true through day 102. No stored date also gives true.
bool SaveLoad::IsLimitedLivesDate(int days) {
    const auto last = GetLastLimitedLivesDate();
    if (!last) return true;
    return DateText::DayNumber(engine::Clock::LocalNow()) <= DateText::DayNumber(*last) + days;
}

void SaveLoad::ToggleSound() {}

}  // namespace Lumora::Modules::Orbshift
