/*
 * Turns bytes into Base64 text and back, working on groups of 3 bytes and 4 digits that share the
 * same 24 bits. Encoding handles whole groups first and then pads a remainder of 1 or 2 bytes.
 * Decoding strips whitespace, checks the length, sets the padding aside and gathers 6 bits per
 * digit, giving up with no result at the first bad character.
 */
#include "games/colourgate/save/Base64.h"

namespace Lumora::Modules::Orbshift {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet; -1 marks any other character, '=' included, which is how padding in
// the wrong place gets refused.
int Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The bytes 77, 97, 110 form one 24-bit number that splits into the digits 19, 22, 5, 46,
        // written "TWFu".
        const unsigned group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(group >> 18) & 63]);
        out.push_back(kAlphabet[(group >> 12) & 63]);
        out.push_back(kAlphabet[(group >> 6) & 63]);
        out.push_back(kAlphabet[group & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    // Missing bytes count as zero bits: the single byte 77 gives the digits 19 and 16, then two
    // pads, "TQ==".
    const unsigned group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out.push_back(kAlphabet[(group >> 18) & 63]);
    out.push_back(kAlphabet[(group >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
    out.push_back('=');
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    for (const char c : text) {
        if (!IsSpace(c)) digits.push_back(c);
    }
    // Empty text passes this test and decodes to an empty vector, not to a failure.
    if (digits.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < digits.size() && digits[digits.size() - 1 - padding] == '=') ++padding;

    std::vector<std::uint8_t> out;
    out.reserve(digits.size() / 4 * 3);
    unsigned group = 0;
    // At most two pads are set aside, so a third '=' stays among the digits and fails there.
    const std::size_t significant = digits.size() - padding;
    for (std::size_t i = 0; i < significant; ++i) {
        const int digit = Digit(digits[i]);
        if (digit < 0) return std::nullopt;
        group = (group << 6) | static_cast<unsigned>(digit);
        if (i % 4 == 3) {
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            out.push_back(static_cast<std::uint8_t>(group >> 8));
            out.push_back(static_cast<std::uint8_t>(group));
            // Starting each group from zero leaves only the tail's own bits in it after the loop.
            group = 0;
        }
    }
    // A last group of 2 or 3 digits stands for 1 or 2 bytes; the unused low bits are ignored.
    const std::size_t tail = significant % 4;
    // Two digits carry 12 bits, of which the upper 8 are the byte: "TQ" gives 19 * 64 + 16 = 1232,
    // and 1232 >> 4 = 77.
    if (tail == 2) out.push_back(static_cast<std::uint8_t>(group >> 4));
    // Three digits carry 18 bits: two bytes and 2 spare bits. A tail of 1 cannot occur, as the
    // length is a multiple of 4 and at most 2 pads come off.
    if (tail == 3) {
        out.push_back(static_cast<std::uint8_t>(group >> 10));
        out.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return out;
}

}  // namespace Lumora::Modules::Orbshift
