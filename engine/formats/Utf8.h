#pragma once
// UTF-8 checks and UTF-16 conversions for text stored in save files. Text inside the engine is
// always valid UTF-8; anything else read from a file is damage.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::formats {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// UTF-16 little-endian bytes to UTF-8; nothing for an odd byte count or an unpaired surrogate.
std::optional<std::string> Utf16LeToUtf8(std::span<const std::uint8_t> bytes);

// The number of UTF-16 code units of valid UTF-8 text.
std::size_t Utf16Length(std::string_view utf8);

// Appends valid UTF-8 text as UTF-16 little-endian bytes.
void AppendUtf16Le(std::string_view utf8, std::vector<std::uint8_t>& out);

}  // namespace engine::formats
