/*
 * Converts a single health number to and from the hearts file's bytes. ToBytes and FromBytes share
 * one Layout, so a change to the member's name or type affects both directions and the files
 * already saved.
 */
#include "games/platformer/save/PlayerData.h"

#include <string>
#include <utility>

#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/save/SaveFileNames.h"

namespace Tandemtrek {

namespace formats = engine::formats;

// Copies the life value at this moment; later changes to the component don't reach the record.
PlayerData::PlayerData(const PlayerHeart& playerHeart) : health(playerHeart.life) {}

const formats::NrbfClassLayout& PlayerData::Layout() {
    static const formats::NrbfClassLayout layout{
        std::string(SaveFileNames::kHeartsClass),
        std::string(SaveFileNames::kLibrary),
        {{std::string(SaveFileNames::kHealth),
          formats::NrbfMemberType::Primitive(formats::NrbfPrimitiveType::Int32)}}};
    return layout;
}

std::vector<std::uint8_t> PlayerData::ToBytes() const {
    formats::NrbfObject root;
    root.members.push_back({std::string(SaveFileNames::kHealth), formats::NrbfPrimitive(health)});
    // A serialization failure is reported only as an empty vector.
    auto bytes = formats::NrbfWriter::Serialize(Layout(), root);
    return bytes ? std::move(bytes).value() : std::vector<std::uint8_t>{};
}

formats::Result<PlayerData> PlayerData::FromBytes(std::span<const std::uint8_t> bytes) {
    formats::NrbfLimits limits;
    // Limits how much input the reader accepts, here 64 * 1024 = 65536 bytes.
    limits.maxBytes = SaveFileNames::kMaxFileBytes;
    limits.anyLibraryName = true;
    auto root = formats::NrbfReader::Read(bytes, Layout(), limits);
    if (!root) return formats::Failure{root.error()};
    const auto health = root->Primitive<std::int32_t>(SaveFileNames::kHealth);
    // A stream can be read and still give no health value; that is a failure, not a health of 0.
    if (!health) return formats::Result<PlayerData>::Fail("no health value");
    // The number is taken as stored, with no range check, so zero or negative values pass through.
    return PlayerData(*health);
}

}  // namespace Tandemtrek
