#pragma once
// 64-bit counters kept as decimal text in the preference store (the store's integers are 32-bit).
#include <cstdint>
#include <string_view>

namespace StoredNumber {

// The decimal text under `key` as a 64-bit integer; `fallback` when the key is absent, and a
// warning and `fallback` when its text is not a decimal 64-bit integer (the value is left as it is).
std::int64_t Read(std::string_view key, std::int64_t fallback);
// Stores `value` as decimal text.
void Write(std::string_view key, std::int64_t value);
// True and `value` set when `text` is a decimal 64-bit integer (an optional sign, digits only).
bool Parse(std::string_view text, std::int64_t& value);
// a + b, held at the ends of the 64-bit range.
std::int64_t AddClamped(std::int64_t a, std::int64_t b);

}  // namespace StoredNumber
