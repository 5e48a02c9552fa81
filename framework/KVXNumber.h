#pragma once
// Short coin texts: 1500 → "1.5K", 1234567 → "1.23M", 1000000000 → "1B".
#include <cstdint>
#include <string>

class KVXNumber {
  public:
    // Up to 999 (negatives too) the number itself; from 1000 the quotient by a thousand, a million or a
    // billion with "K", "M" or "B", in exact decimals rounded half to even to 2 places ("1.00K" for
    // 1005, "1.5K" for 1500), "." as the decimal point.
    static std::string FomatCoin(std::int64_t coinCount);
};
