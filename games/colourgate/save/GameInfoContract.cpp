/*
 * Maps the progress record to its serialized form and back. Write emits the members one by one
 * under fixed names, and Read asks for the same names in the same order, so a change to one side
 * needs its counterpart on the other. Characters and levels go through small per-item functions,
 * and the level tables share one list of names and member pointers. Read yields either a whole
 * record or an error, not a partly filled record.
 */
#include "games/colourgate/save/GameInfoContract.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/formats/DataContract.h"
#include "engine/formats/DataContractReader.h"
#include "engine/formats/DataContractWriter.h"

namespace Lumora::Modules::Orbshift {

namespace {

using engine::formats::DataContractReader;
using engine::formats::DataContractWriter;
using engine::formats::Result;

// Used in both directions: ModeName searches it by value, and Read passes it to the reader to
// match names. A new mode needs an entry here and a larger array size, or it would be written with
// an empty name.
constexpr std::array<std::pair<std::string_view, GameMode>, 7> kModeNames{{
    {"NormalMode", GameMode::NormalMode},
    {"ChallengeMode", GameMode::ChallengeMode},
    {"TimeMode", GameMode::TimeMode},
    {"ReservedMode", GameMode::ReservedMode},
    {"CaveMode", GameMode::CaveMode},
    {"FlyMode", GameMode::FlyMode},
    {"SplitMode", GameMode::SplitMode},
}};

std::string_view ModeName(GameMode mode) {
    for (const auto& [name, value] : kModeNames) {
        if (value == mode) return name;
    }
    // Only a value cast in from outside the enum gets here; the reader refuses it like any unknown name.
    return "";
}

// The names in quotes belong to the stored format; renaming a C++ member must not change them.
void WriteCharacter(DataContractWriter& w, const CharacterInfo& character) {
    w.String("id", character.id);
    w.Bool("isUnlocked", character.isUnlocked);
    w.Int("price", character.price);
    w.Bool("isSelected", character.isSelected);
}

// Asks for the members in the order WriteCharacter emits them.
void ReadCharacter(DataContractReader& r, CharacterInfo& character) {
    r.String("id", character.id);
    r.Bool("isUnlocked", character.isUnlocked);
    r.Int("price", character.price);
    r.Bool("isSelected", character.isSelected);
}

// The leading underscores are part of the stored member names, though the values come through the
// level's accessors.
void WriteLevel(DataContractWriter& w, const LevelItem& level) {
    w.String("_id", level.Id());
    w.Int("_value", level.Value());
    w.Bool("_isLocked", level.IsLocked());
}

// The level is reached through accessors, so the reader fills local variables that are then set
// back. They start from the level's present values, so whatever the reader leaves alone stays
// unchanged.
void ReadLevel(DataContractReader& r, LevelItem& level) {
    std::optional<std::string> id = level.Id();
    std::int32_t value = level.Value();
    bool isLocked = level.IsLocked();
    r.String("_id", id);
    r.Int("_value", value);
    r.Bool("_isLocked", isLocked);
    level.SetId(std::move(id));
    level.SetValue(value);
    level.SetIsLocked(isLocked);
}

// The level tables by member name.
constexpr std::array<std::pair<std::string_view, GameInfo::Levels GameInfo::*>, 5> kLevelTables{{
    {"challengeLevels", &GameInfo::challengeLevels},
    {"reservedLevels", &GameInfo::reservedLevels},
    {"caveLevels", &GameInfo::caveLevels},
    {"flyLevels", &GameInfo::flyLevels},
    {"splitLevels", &GameInfo::splitLevels},
}};

}  // namespace

// The root element and the character entries share this namespace, made from an empty name; level
// entries use the one from LevelNamespace.
std::string GameInfoContract::RecordNamespace() {
    return engine::formats::DataContractNamespace("");
}

// This text goes into stored records and is matched on reading, so it must stay the same even if
// the C++ namespace is renamed.
std::string GameInfoContract::LevelNamespace() {
    return engine::formats::DataContractNamespace("Lumora.Modules.Orbshift");
}

std::vector<std::uint8_t> GameInfoContract::Write(const GameInfo& record) {
    const std::string levelNs = LevelNamespace();
    auto w = DataContractWriter::Root("GameInfo", RecordNamespace());
    w.Int("coins", record.coins);
    w.Int("highScore", record.highScore);
    w.Int("timesPlay", record.timesPlay);
    w.Int("normalLives", record.normalLives);
    w.Int("levelLives", record.levelLives);
    w.Int("bonusNormalLives", record.bonusNormalLives);
    w.Int("bonusLevelLives", record.bonusLevelLives);
    // The mode is stored by name and not by number, so reordering the enum does not change what
    // stored records mean.
    w.Enum("lastGameMode", ModeName(record.lastGameMode));
    // The optional itself is handed over, not an unwrapped list, so a missing table reaches the
    // writer as missing.
    w.Array("charInfos", "CharacterInfo", RecordNamespace(), record.charInfos, WriteCharacter);
    w.String("currentCharId", record.currentCharId);
    w.Int("currentMission", record.currentMission);
    for (const auto& [member, table] : kLevelTables) {
        // The member pointer picks the table out of this record, so one loop serves the five modes
        // in the order of kLevelTables.
        w.Array(member, "LevelItem", levelNs, record.*table, WriteLevel);
    }
    // ToBytes is called on the moved writer, so nothing may be written to w after this.
    return std::move(w).ToBytes();
}

Result<GameInfo> GameInfoContract::Read(std::span<const std::uint8_t> bytes,
                                        const engine::formats::NbfxLimits& limits) {
    // The limits apply while the bytes are parsed, before any member is looked at.
    const auto document = engine::formats::NbfxReader::Read(bytes, limits);
    if (!document) return Result<GameInfo>::Fail(document.error());
    auto root = DataContractReader::Root(*document, "GameInfo", RecordNamespace());
    // A root that is refused ends the read here, with the reader's own error passed on.
    if (!root) return Result<GameInfo>::Fail(root.error());

    const std::string levelNs = LevelNamespace();
    // Starts from the defaults, such as character "1" as the current one, and the calls below fill
    // it in place.
    GameInfo record;
    DataContractReader& r = *root;
    r.Int("coins", record.coins);
    r.Int("highScore", record.highScore);
    r.Int("timesPlay", record.timesPlay);
    r.Int("normalLives", record.normalLives);
    r.Int("levelLives", record.levelLives);
    r.Int("bonusNormalLives", record.bonusNormalLives);
    r.Int("bonusLevelLives", record.bonusLevelLives);
    // Takes the same table of names that Write uses, so each name written from it maps back to its
    // mode.
    r.Enum<GameMode>("lastGameMode", record.lastGameMode, kModeNames);
    r.Array("charInfos", "CharacterInfo", RecordNamespace(), record.charInfos, ReadCharacter);
    r.String("currentCharId", record.currentCharId);
    r.Int("currentMission", record.currentMission);
    for (const auto& [member, table] : kLevelTables) {
        r.Array(member, "LevelItem", levelNs, record.*table, ReadLevel);
    }
    // The calls above are not checked one by one; the reader is asked once at the end, and on an
    // error the filled record is dropped.
    if (!r.ok()) return Result<GameInfo>::Fail(r.error());
    return record;
}

}  // namespace Lumora::Modules::Orbshift
