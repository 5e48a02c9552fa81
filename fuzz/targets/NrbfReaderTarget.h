#pragma once
// What the binary object fuzzer checks for one input, for each layout the engine reads: reading
// never fails unsafely, and whatever reads writes again as a stream that reads to the same bytes.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"

namespace engine::formats::fuzz {

inline const std::vector<NrbfClassLayout>& FuzzLayouts() {
    static const std::string library = "GameCode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static const std::vector<NrbfClassLayout> layouts = {
        {"GameProgressData",
         library,
         {{"UnlockedStages", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Boolean)},
          {"PassedStages", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Boolean)}}},
        {"Tandemtrek.PlayerData", library, {{"health", NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)}}},
        // Every other member kind the reader knows, so the fuzzer reaches nulls, strings and nesting.
        {"Node",
         library,
         {{"value", NrbfMemberType::Primitive(NrbfPrimitiveType::Double)},
          {"name", NrbfMemberType::String()},
          {"numbers", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int64)},
          {"next", NrbfMemberType::OwnClass()}}},
    };
    return layouts;
}

// False when a property is broken; the input is then a finding.
inline bool NrbfReaderTarget(std::span<const std::uint8_t> input) {
    for (const auto& layout : FuzzLayouts()) {
        const auto read = NrbfReader::Read(input, layout);
        if (!read) continue;
        const auto written = NrbfWriter::Serialize(layout, *read);
        if (!written) return false;
        const NrbfLimits roomy{2 * written->size() + 64, NrbfLimits{}.maxDepth};
        const auto again = NrbfReader::Read(*written, layout, roomy);
        if (!again) return false;
        const auto rewritten = NrbfWriter::Serialize(layout, *again);
        if (!rewritten || *rewritten != *written) return false;
    }
    return true;
}

}  // namespace engine::formats::fuzz
