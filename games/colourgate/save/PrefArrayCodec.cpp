/*
 * Turns string and boolean arrays into single preference texts and back. The encoders build a
 * header that starts with a type byte, and the decoders check that byte before they trust the
 * rest, so one kind of array is not read as the other. The Set and Get functions add the
 * preference store around those pure conversions. String lengths are counted in UTF-16 units while
 * the text itself is kept as UTF-8, so decoding converts the text before cutting it up.
 */
#include "games/colourgate/save/PrefArrayCodec.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/formats/Utf8.h"
#include "engine/store/Prefs.h"
#include "games/colourgate/save/Base64.h"

namespace Lumora::Modules::Orbshift {

namespace {

// These two values are written into stored preferences, so changing either makes the arrays
// already saved unreadable.
constexpr std::uint8_t kBoolArrayType = 2;
constexpr std::uint8_t kStringArrayType = 3;
// The type byte and the count.
constexpr std::size_t kBoolHeaderSize = 5;
// Base64 of at least the type byte is four characters long.
constexpr std::size_t kFirstSeparatorPosition = 4;

void LogCorrupt(std::string_view key) {
    engine::Log::Error("Corrupt preference file for " + std::string(key));
}

// The UTF-16 units of valid UTF-8 text.
std::vector<std::uint8_t> Utf16Units(std::string_view text) {
    std::vector<std::uint8_t> units;
    engine::formats::AppendUtf16Le(text, units);
    return units;
}

}  // namespace

std::optional<std::string> PrefArrayCodec::EncodeStringArray(
    std::string_view key, std::span<const std::optional<std::string>> values) {
    // The header carries no count: its size less the type byte is the number of strings. For "1"
    // and "12" the header is 3, 1, 2, and the result is "AwEC|112".
    std::vector<std::uint8_t> header{kStringArrayType};
    std::string joined;
    for (const auto& value : values) {
        if (!value) {
            engine::Log::Error("Can't save null entries in the string array when setting " +
                               std::string(key));
            return std::nullopt;
        }
        // The length is measured in UTF-16 units, not in bytes of the UTF-8 text: "é" takes two
        // bytes but counts as 1. Anything over 255 would not fit the single length byte pushed
        // below.
        const std::size_t length = engine::formats::Utf16Length(*value);
        if (length > kMaxStringLength) {
            engine::Log::Error("Strings cannot be longer than 255 characters when setting " +
                               std::string(key));
            return std::nullopt;
        }
        header.push_back(static_cast<std::uint8_t>(length));
        joined += *value;
    }
    return Base64::Encode(header) + "|" + joined;
}

std::string PrefArrayCodec::EncodeBoolArray(const std::vector<bool>& values) {
    // The count is stored because the packed bytes alone can't tell how many bits of the last byte
    // are flags.
    const auto count = static_cast<std::uint32_t>(values.size());
    std::vector<std::uint8_t> bytes{
        kBoolArrayType, static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8),
        static_cast<std::uint8_t>(count >> 16), static_cast<std::uint8_t>(count >> 24)};
    // Adding 7 before dividing rounds up to whole bytes, so 10 flags take 2 bytes and none take 0.
    // The zero fill matters, since the loop only sets bits for true flags.
    bytes.resize(kBoolHeaderSize + (values.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Flags true, false, true set bits 0 and 2, which makes the flag byte 5; the whole array
        // is then stored as "AgMAAAAF".
        if (values[i]) bytes[kBoolHeaderSize + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    }
    return Base64::Encode(bytes);
}

std::vector<std::string> PrefArrayCodec::DecodeStringArray(std::string_view key, std::string_view stored) {
    // Only the first "|" divides header from text. Base64 has no such character, so a string that
    // contains one still decodes correctly.
    const std::size_t separator = stored.find('|');
    if (separator == std::string_view::npos || separator < kFirstSeparatorPosition) {
        LogCorrupt(key);
        return {};
    }
    const auto header = Base64::Decode(stored.substr(0, separator));
    // An empty header is refused here, because the type byte is read from index 0 next.
    if (!header || header->empty()) {
        LogCorrupt(key);
        return {};
    }
    if ((*header)[0] != kStringArrayType) {
        engine::Log::Error(std::string(key) + " is not a string array");
        return {};
    }
    const std::string_view text = stored.substr(separator + 1);
    if (!engine::formats::IsValidUtf8(text)) {
        LogCorrupt(key);
        return {};
    }
    // From here on the text is UTF-16 bytes, the measure the header's lengths are in.
    const std::vector<std::uint8_t> units = Utf16Units(text);
    std::vector<std::string> values;
    values.reserve(header->size() - 1);
    std::size_t at = 0;
    for (std::size_t i = 1; i < header->size(); ++i) {
        // Each unit is two bytes, so a length byte of 3 covers 6 bytes.
        const std::size_t length = std::size_t{(*header)[i]} * 2;
        // `at` never passes the end of `units`, so the subtraction can't wrap. One length that
        // runs past the text discards the whole array, including strings already read; text left
        // over after the last length is ignored.
        if (length > units.size() - at) {
            LogCorrupt(key);
            return {};
        }
        // A length that cuts a character in two leaves half a surrogate pair, which is no text.
        auto value = engine::formats::Utf16LeToUtf8(std::span(units).subspan(at, length));
        if (!value) {
            LogCorrupt(key);
            return {};
        }
        values.push_back(std::move(*value));
        at += length;
    }
    return values;
}

std::vector<bool> PrefArrayCodec::DecodeBoolArray(std::string_view key, std::string_view stored) {
    const auto bytes = Base64::Decode(stored);
    if (!bytes || bytes->size() < kBoolHeaderSize) {
        LogCorrupt(key);
        return {};
    }
    if ((*bytes)[0] != kBoolArrayType) {
        engine::Log::Error(std::string(key) + " is not a boolean array");
        return {};
    }
    // The bytes are widened to unsigned before shifting, so a high top byte doesn't shift into a
    // sign bit. A count of 2^31 or more comes out negative and is refused below.
    const auto count =
        static_cast<std::int32_t>(std::uint32_t{(*bytes)[1]} | std::uint32_t{(*bytes)[2]} << 8 |
                                  std::uint32_t{(*bytes)[3]} << 16 | std::uint32_t{(*bytes)[4]} << 24);
    // The flag bytes must cover the count: 9 flags need 2 bytes after the header. Checking before
    // the vector is made also keeps a damaged count from asking for a huge allocation.
    if (count < 0 || (static_cast<std::size_t>(count) + 7) / 8 > bytes->size() - kBoolHeaderSize) {
        LogCorrupt(key);
        return {};
    }
    std::vector<bool> values(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = ((*bytes)[kBoolHeaderSize + i / 8] >> (i % 8)) & 1;
    }
    return values;
}

bool PrefArrayCodec::SetStringArray(std::string_view key,
                                    std::span<const std::optional<std::string>> values) {
    const auto stored = EncodeStringArray(key, values);
    if (!stored) return false;
    engine::Prefs::SetString(key, *stored);
    return true;
}

void PrefArrayCodec::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    engine::Prefs::SetString(key, EncodeBoolArray(values));
}

// Absence is settled before decoding, because DecodeStringArray logs a text without a separator as
// corrupt.
std::vector<std::string> PrefArrayCodec::GetStringArray(std::string_view key) {
    if (!engine::Prefs::HasKey(key)) return {};
    return DecodeStringArray(key, engine::Prefs::GetString(key));
}

std::vector<bool> PrefArrayCodec::GetBoolArray(std::string_view key) {
    if (!engine::Prefs::HasKey(key)) return {};
    return DecodeBoolArray(key, engine::Prefs::GetString(key));
}

}  // namespace Lumora::Modules::Orbshift
