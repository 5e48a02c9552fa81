#pragma once
// Base64 with the standard alphabet and padding, as the array preferences store their bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumora::Modules::Orbshift {

class Base64 {
  public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Nothing for text that is not Base64: a character outside the alphabet, a length (without
    // whitespace) that is not a multiple of 4, or padding anywhere but at the end. Whitespace is skipped.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Lumora::Modules::Orbshift
