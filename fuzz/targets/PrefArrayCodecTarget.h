#pragma once
// What the array preference fuzzer checks for one stored value: decoding never fails unsafely, and
// whatever decodes (as a string array or a boolean array) encodes, decodes to the same array, and
// encodes to the same text the second time. The regression test runs the same check over every
// stored input.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/colourgate/save/Base64.h"
#include "games/colourgate/save/PrefArrayCodec.h"

namespace Lumora::Modules::Orbshift::fuzz {

inline bool StringArrayHolds(std::string_view stored) {
    const std::vector<std::string> values = PrefArrayCodec::DecodeStringArray("fuzz", stored);
    const std::vector<std::optional<std::string>> entries(values.begin(), values.end());
    // Every decoded string is at most 255 units long, so encoding it cannot be refused.
    const auto encoded = PrefArrayCodec::EncodeStringArray("fuzz", entries);
    if (!encoded) return false;
    if (PrefArrayCodec::DecodeStringArray("fuzz", *encoded) != values) return false;
    return PrefArrayCodec::EncodeStringArray("fuzz", entries) == encoded;
}

inline bool BoolArrayHolds(std::string_view stored) {
    const std::vector<bool> values = PrefArrayCodec::DecodeBoolArray("fuzz", stored);
    const std::string encoded = PrefArrayCodec::EncodeBoolArray(values);
    return PrefArrayCodec::DecodeBoolArray("fuzz", encoded) == values;
}

inline bool Base64Holds(std::string_view text) {
    const auto bytes = Base64::Decode(text);
    if (!bytes) return true;
    return Base64::Decode(Base64::Encode(*bytes)) == bytes;
}

// False when a property is broken; the input is then a finding.
inline bool PrefArrayCodecTarget(std::span<const std::uint8_t> input) {
    const std::string_view stored(reinterpret_cast<const char*>(input.data()), input.size());
    return StringArrayHolds(stored) && BoolArrayHolds(stored) && Base64Holds(stored);
}

}  // namespace Lumora::Modules::Orbshift::fuzz
