/*
 * Keeps 64-bit numbers as text: Write formats them, while Read passes the stored text through
 * Parse and falls back when that refuses it.
 */
#include "framework/StoredNumber.h"

#include <charconv>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace StoredNumber {

bool Parse(std::string_view text, std::int64_t& value) {
    if (text.empty()) return false;
    std::int64_t parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops at the first character it cannot use, so without the end check "12a" would
    // pass as 12.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

std::int64_t Read(std::string_view key, std::int64_t fallback) {
    if (!engine::Prefs::HasKey(key)) return fallback;
    const std::string text = engine::Prefs::GetString(key, "");
    std::int64_t value = 0;
    if (Parse(text, value)) return value;
    engine::Log::Warning("Stored \"" + std::string(key) + "\" is not a whole number (\"" + text +
                         "\"); using " + std::to_string(fallback));
    return fallback;
}

void Write(std::string_view key, std::int64_t value) {
    engine::Prefs::SetString(key, std::to_string(value));
}

std::int64_t AddClamped(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Overflow needs both operands on the same side of zero, so the sign of b tells which end was
    // passed: max + 1 gives max.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace StoredNumber
