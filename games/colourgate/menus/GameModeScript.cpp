/*
 * Fills the mode screen's progress labels from the saved record. OnCreate makes sure a record is
 * loaded and takes the length of each mode's level table; OnStart then has ShowProgress read the
 * current levels and write the texts. The lengths are taken only once, so ShowProgress can be
 * called again for new current levels but relies on OnCreate having run.
 */
#include "games/colourgate/menus/GameModeScript.h"

#include <array>
#include <cstdint>

#include "engine/ui/Text.h"
#include "games/colourgate/menus/LevelModes.h"
#include "games/colourgate/save/SaveLoad.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

// Both a null pointer and a table that holds nothing count as zero levels.
int Length(const GameInfo::Levels* table) {
    return table && *table ? static_cast<int>((*table)->size()) : 0;
}

void Show(const std::string& name, const std::string& text) {
    // Labels are found by object name; a scene without the object or its Text simply shows nothing
    // for it.
    SceneObject* object = SceneObject::Find(name);
    auto* label = object ? object->GetComponent<Text>() : nullptr;
    if (label) label->text = text;
}

}  // namespace

std::string GameModeScript::PercentText(int current, int total) {
    if (total <= 0) return "0%";
    // Multiplied in 64 bits, since a current level above about 21 million times 100 would overflow
    // an int. The division cuts off the fraction: 2 of 3 gives 66%.
    return std::to_string(static_cast<std::int64_t>(current) * 100 / total) + "%";
}

void GameModeScript::OnCreate() {
    if (!SaveLoad::savedGame) SaveLoad::LoadSavedGame();
    const GameInfo& record = *SaveLoad::savedGame;
    totalChallengeLevel = Length(record.LevelTable(Constants::CHALLENGE_TEXT));
    totalReservedLevel = Length(record.LevelTable(Constants::RESERVED_TEXT));
    totalCaveLevel = Length(record.LevelTable(Constants::CAVE_TEXT));
    totalFlyLevel = Length(record.LevelTable(Constants::COLOR_FLY_TEXT));
    totalSplitLevel = Length(record.LevelTable(Constants::SPLIT_TEXT));
}

void GameModeScript::OnStart() {
    ShowProgress();
}

void GameModeScript::ShowProgress() {
    challengeLevel = SaveLoad::GetCurrentLevel(Constants::CHALLENGE_TEXT);
    reservedLevel = SaveLoad::GetCurrentLevel(Constants::RESERVED_TEXT);
    caveLevel = SaveLoad::GetCurrentLevel(Constants::CAVE_TEXT);
    flyLevel = SaveLoad::GetCurrentLevel(Constants::COLOR_FLY_TEXT);
    splitLevel = SaveLoad::GetCurrentLevel(Constants::SPLIT_TEXT);
    // Paired with kLevelModes by position, so a change of order there must be made here too, and
    // kLevelModes may not grow beyond these five entries.
    const std::array<std::pair<int, int>, 5> progress{{{challengeLevel, totalChallengeLevel},
                                                       {reservedLevel, totalReservedLevel},
                                                       {caveLevel, totalCaveLevel},
                                                       {flyLevel, totalFlyLevel},
                                                       {splitLevel, totalSplitLevel}}};
    std::int64_t sum = 0;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < kLevelModes.size(); ++i) {
        const auto [current, length] = progress[i];
        const std::string label(kLevelModes[i].label);
        Show(label + "PercentText", PercentText(current, length));
        Show(label + "LevelText", std::to_string(current) + "/" + std::to_string(length));
        sum += current;
        total += length;
    }
    Show("StatText", "TOTAL: " + std::to_string(sum) + "/" + std::to_string(total));
}

}  // namespace Lumora::Modules::Orbshift
