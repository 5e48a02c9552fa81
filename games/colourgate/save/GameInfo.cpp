/*
 * Builds the progress record and gives uniform access to its tables. The counting constructor
 * makes numbered characters and locked levels, leaving a table missing when its count was not
 * given. LevelTable maps a mode name to the matching member, and the list getters copy one column
 * of a table at a time. Ids and flags from the same table line up by index as long as the table is
 * not changed between the two calls.
 */
#include "games/colourgate/save/GameInfo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "games/colourgate/save/Constants.h"

namespace Lumora::Modules::Orbshift {

namespace {

// No count leaves the table missing, while a count of 0 makes a table that exists and is empty.
GameInfo::Levels TableOf(std::optional<int> count) {
    if (!count) return std::nullopt;
    return GameInfo::LockedLevels(*count);
}

}  // namespace

GameInfo::GameInfo() = default;

// Unlike the other tables, the challenge table exists after this constructor whatever its count;
// lives without a value start at 0.
GameInfo::GameInfo(int characterCount, int challengeLevelCount, std::optional<int> reservedLevelCount,
                   std::optional<int> caveLevelCount, std::optional<int> flyLevelCount,
                   std::optional<int> splitLevelCount, std::optional<int> normalLives_,
                   std::optional<int> levelLives_)
    : normalLives(normalLives_.value_or(0)),
      levelLives(levelLives_.value_or(0)),
      challengeLevels(LockedLevels(challengeLevelCount)),
      reservedLevels(TableOf(reservedLevelCount)),
      caveLevels(TableOf(caveLevelCount)),
      flyLevels(TableOf(flyLevelCount)),
      splitLevels(TableOf(splitLevelCount)) {
    std::vector<CharacterInfo> characters;
    for (int i = 0; i < characterCount; ++i) {
        // Ids count from 1 while the index counts from 0: index 2 becomes character "3" at 20 + 5
        // * 2 = 30 coins.
        characters.emplace_back(std::to_string(i + 1),
                                Constants::FIRST_CHARACTER_PRICE + Constants::DELTA_CHARACTER_PRICE * i,
                                false);
    }
    // Calling front() on an empty vector is undefined, and a characterCount of 0 or less leaves it
    // empty.
    if (!characters.empty()) characters.front().isUnlocked = true;
    // Assigned even when empty, so charInfos is present after this constructor.
    charInfos = std::move(characters);
}

std::vector<LevelItem> GameInfo::LockedLevels(int count) {
    std::vector<LevelItem> levels;
    // A negative count cast to size_t would become a huge reservation; clamped to 0, it yields an
    // empty list, as the loop does not run either.
    levels.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // The number serves both as the id text and as the value, so level 7 gets "7" and 7.
    for (int n = 1; n <= count; ++n) levels.emplace_back(std::to_string(n), n, true);
    return levels;
}

// Reuses the const lookup; without as_const the call would pick this overload again and recurse
// without end. Casting const away is allowed because this object is not const here.
GameInfo::Levels* GameInfo::LevelTable(std::string_view modeName) {
    return const_cast<Levels*>(std::as_const(*this).LevelTable(modeName));
}

// There are two kinds of absence: a null pointer means an unknown mode, while a valid pointer may
// still lead to a table that is missing. Callers have to test both before reading levels.
const GameInfo::Levels* GameInfo::LevelTable(std::string_view modeName) const {
    if (modeName == Constants::CHALLENGE_TEXT) return &challengeLevels;
    if (modeName == Constants::RESERVED_TEXT) return &reservedLevels;
    if (modeName == Constants::CAVE_TEXT) return &caveLevels;
    if (modeName == Constants::COLOR_FLY_TEXT) return &flyLevels;
    if (modeName == Constants::SPLIT_TEXT) return &splitLevels;
    return nullptr;
}

std::vector<std::optional<std::string>> GameInfo::getCharacterIDs() const {
    std::vector<std::optional<std::string>> ids;
    if (!charInfos) return ids;
    // A character without an id still gets an entry, which keeps the positions equal to those of
    // getCharacterUnlock.
    for (const auto& character : *charInfos) ids.push_back(character.id);
    return ids;
}

// True means unlocked here, the opposite sense of the level flags, where true means locked.
std::vector<bool> GameInfo::getCharacterUnlock() const {
    std::vector<bool> flags;
    if (!charInfos) return flags;
    for (const auto& character : *charInfos) flags.push_back(character.isUnlocked);
    return flags;
}

// A missing table and an empty one both come back as an empty list, so use the table itself to
// tell them apart.
std::vector<std::optional<std::string>> GameInfo::LevelIDs(const Levels& table) {
    std::vector<std::optional<std::string>> ids;
    if (!table) return ids;
    for (const auto& level : *table) ids.push_back(level.Id());
    return ids;
}

std::vector<bool> GameInfo::LevelLocks(const Levels& table) {
    std::vector<bool> flags;
    if (!table) return flags;
    for (const auto& level : *table) flags.push_back(level.IsLocked());
    return flags;
}

// The getters from here on bind one table each to the two shared helpers and build a new list on
// each call.
std::vector<std::optional<std::string>> GameInfo::getChallengeLevelIDs() const {
    return LevelIDs(challengeLevels);
}
std::vector<bool> GameInfo::getChallengeLevellock() const {
    return LevelLocks(challengeLevels);
}
std::vector<std::optional<std::string>> GameInfo::getReservedLevelIDs() const {
    return LevelIDs(reservedLevels);
}
std::vector<bool> GameInfo::getReservedLevellock() const {
    return LevelLocks(reservedLevels);
}
std::vector<std::optional<std::string>> GameInfo::getCaveLevelIDs() const {
    return LevelIDs(caveLevels);
}
std::vector<bool> GameInfo::getCaveLevellock() const {
    return LevelLocks(caveLevels);
}
std::vector<std::optional<std::string>> GameInfo::getFlyLevelIDs() const {
    return LevelIDs(flyLevels);
}
std::vector<bool> GameInfo::getFlyLevellock() const {
    return LevelLocks(flyLevels);
}
std::vector<std::optional<std::string>> GameInfo::getSplitLevelIDs() const {
    return LevelIDs(splitLevels);
}
std::vector<bool> GameInfo::getSplitLevellock() const {
    return LevelLocks(splitLevels);
}

}  // namespace Lumora::Modules::Orbshift
