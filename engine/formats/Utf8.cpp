/*
 * Checks UTF-8 and converts it to and from UTF-16 little-endian. DecodeOne does the checking for
 * everything that reads UTF-8, and its callers step through the text by the length it returns. The
 * two directions treat bad input differently: Utf16LeToUtf8 rejects the whole input, while
 * Utf16Length and AppendUtf16Le stop at the first malformed byte and keep what came before.
 */
#include "engine/formats/Utf8.h"

namespace engine::formats {

namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// Decodes one code point of well-formed UTF-8 at `at`; nothing when the bytes there are not.
std::optional<Decoded> DecodeOne(std::string_view text, std::size_t at) {
    // Reads without a bounds check, so `at` must lie inside the text, which the callers' loop
    // conditions ensure.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // Must come before the loop, which reads the following bytes unchecked.
    if (text.size() - at < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        // Each following byte adds six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return Decoded{value, length};
}

// Does not test for surrogates or the upper limit; Utf16LeToUtf8 passes it neither a lone
// surrogate nor a value above 0x10FFFF.
void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void AppendUnit(char16_t unit, std::vector<std::uint8_t>& out) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeOne(text, at);
        if (!decoded) return false;
        at += decoded->length;
    }
    return true;
}

// Empty input gives an empty string, not a failure.
std::optional<std::string> Utf16LeToUtf8(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) {
        return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    };
    const std::size_t count = bytes.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t u = unit(i);
        // A low surrogate is consumed together with the high one before it, so meeting one here
        // means it is unpaired.
        if (u >= 0xDC00 && u <= 0xDFFF) return std::nullopt;
        if (u < 0xD800 || u > 0xDBFF) {
            AppendUtf8(u, out);
            continue;
        }
        if (i + 1 == count) return std::nullopt;
        const char16_t low = unit(++i);
        if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
        // Units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00), out);
    }
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto decoded = DecodeOne(utf8, at);
        if (!decoded) return units;
        units += decoded->codePoint >= 0x10000 ? 2 : 1;
        at += decoded->length;
    }
    return units;
}

void AppendUtf16Le(std::string_view utf8, std::vector<std::uint8_t>& out) {
    for (std::size_t at = 0; at < utf8.size();) {
        const auto decoded = DecodeOne(utf8, at);
        if (!decoded) return;
        const char32_t cp = decoded->codePoint;
        if (cp < 0x10000) {
            AppendUnit(static_cast<char16_t>(cp), out);
        } else {
            // The reverse split: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D
            // and lower ten bits 0x200 give DE00.
            AppendUnit(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)), out);
            AppendUnit(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)), out);
        }
        at += decoded->length;
    }
}

}  // namespace engine::formats
