#pragma once
// Byte arrays for format tests written the way a hex dump reads: hex pairs and 'quoted text',
// e.g. Bytes("40 03 'Rec' 01").
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::formats::testing {

inline std::vector<std::uint8_t> Bytes(std::string_view layout) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < layout.size();) {
        const char c = layout[i];
        if (c == ' ' || c == '\n') {
            ++i;
        } else if (c == '\'') {
            const std::size_t end = layout.find('\'', i + 1);
            out.insert(out.end(), layout.begin() + i + 1, layout.begin() + end);
            i = end + 1;
        } else {
            out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(layout.substr(i, 2)), nullptr, 16)));
            i += 2;
        }
    }
    return out;
}

inline std::string Hex(std::span<const std::uint8_t> bytes) {
    constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const auto b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
        out.push_back(' ');
    }
    return out;
}

}  // namespace engine::formats::testing
