#pragma once
// Arrays kept in one string preference each. A boolean array is the Base64 text of a type byte 2, the
// count (32-bit little-endian) and the flags packed eight to a byte, least significant bit first. A
// string array is the Base64 text of a type byte 3 and one length byte per string (UTF-16 units),
// then "|", then the strings run together.
//
// A stored value that does not decode reads as an empty array with a log line naming the key, so a
// damaged preference never stops the game.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumora::Modules::Orbshift {

class PrefArrayCodec {
  public:
    // The longest string a string array holds, in UTF-16 units.
    static constexpr std::size_t kMaxStringLength = 255;

    // The stored text, or nothing (with an error line naming `key`) when an entry is missing or too long.
    static std::optional<std::string> EncodeStringArray(std::string_view key,
                                                        std::span<const std::optional<std::string>> values);
    static std::string EncodeBoolArray(const std::vector<bool>& values);
    // The array a stored text holds; empty, with a line naming `key`, when it holds none.
    static std::vector<std::string> DecodeStringArray(std::string_view key, std::string_view stored);
    static std::vector<bool> DecodeBoolArray(std::string_view key, std::string_view stored);

    // Through the preference store. A refused string array leaves the stored value as it was.
    static bool SetStringArray(std::string_view key, std::span<const std::optional<std::string>> values);
    static void SetBoolArray(std::string_view key, const std::vector<bool>& values);
    // An absent key is an empty array, without a log line.
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key);
};

}  // namespace Lumora::Modules::Orbshift
