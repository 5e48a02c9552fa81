/*
 * Converts the two stage arrays to and from the progress file's bytes. Layout is shared by writing
 * and reading, so both agree on class name, member names and types. Reading checks the form of the
 * stream, not that the arrays match, so callers need IsValid before they index one array by the
 * other's length.
 */
#include "games/platformer/save/GameProgressData.h"

#include <utility>

#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"
#include "games/platformer/save/SaveFileNames.h"

namespace Tandemtrek {

namespace formats = engine::formats;

GameProgressData::GameProgressData(std::optional<std::vector<bool>> unlockedStages,
                                   std::optional<std::vector<bool>> passedStages)
    : UnlockedStages(std::move(unlockedStages)), PassedStages(std::move(passedStages)) {}

bool GameProgressData::IsValid() const {
    // Presence is tested before the sizes, so a missing array is never dereferenced. Two empty
    // arrays count as valid.
    return UnlockedStages && PassedStages && UnlockedStages->size() == PassedStages->size();
}

GameProgressData GameProgressData::Default() {
    return GameProgressData(std::vector<bool>{true}, std::vector<bool>{true});
}

const formats::NrbfClassLayout& GameProgressData::Layout() {
    // Built on the first call and shared afterwards. The member names are format constants, so
    // changing one changes the file format.
    static const formats::NrbfClassLayout layout{
        std::string(SaveFileNames::kProgressClass),
        std::string(SaveFileNames::kLibrary),
        {{std::string(SaveFileNames::kUnlockedStages),
          formats::NrbfMemberType::PrimitiveArray(formats::NrbfPrimitiveType::Boolean)},
         {std::string(SaveFileNames::kPassedStages),
          formats::NrbfMemberType::PrimitiveArray(formats::NrbfPrimitiveType::Boolean)}}};
    return layout;
}

namespace {

formats::NrbfValue ArrayValue(const std::optional<std::vector<bool>>& flags) {
    // An absent array is written as a null member, which keeps it distinct from an empty one.
    if (!flags) return formats::NrbfNull{};
    return formats::NrbfPrimitiveArray::Of(*flags);
}

}  // namespace

std::vector<std::uint8_t> GameProgressData::ToBytes() const {
    formats::NrbfObject root;
    // Members are added in the order Layout lists them; keep the two in step.
    root.members.push_back({std::string(SaveFileNames::kUnlockedStages), ArrayValue(UnlockedStages)});
    root.members.push_back({std::string(SaveFileNames::kPassedStages), ArrayValue(PassedStages)});
    auto bytes = formats::NrbfWriter::Serialize(Layout(), root);
    // A failed serialization gives an empty vector, so an empty result means there is no record.
    return bytes ? std::move(bytes).value() : std::vector<std::uint8_t>{};
}

formats::Result<GameProgressData> GameProgressData::FromBytes(std::span<const std::uint8_t> bytes) {
    formats::NrbfLimits limits;
    limits.maxBytes = SaveFileNames::kMaxFileBytes;
    // Writing uses kLibrary, while reading is set to accept other library names too.
    limits.anyLibraryName = true;
    auto root = formats::NrbfReader::Read(bytes, Layout(), limits);
    // The reader's error is passed on unchanged, so the caller can report the reason.
    if (!root) return formats::Failure{root.error()};
    return GameProgressData(root->PrimitiveArray<bool>(SaveFileNames::kUnlockedStages),
                            root->PrimitiveArray<bool>(SaveFileNames::kPassedStages));
}

}  // namespace Tandemtrek
