/*
 * Shortens a coin count in integer arithmetic: it splits off the whole units, strips trailing
 * zeros from the remainder, then rounds to two decimals if more are left.
 */
#include "framework/KVXNumber.h"

std::string KVXNumber::FomatCoin(std::int64_t coinCount) {
    if (coinCount <= 999) return std::to_string(coinCount);
    struct Unit {
        std::int64_t divisor;
        int digits;
        const char* suffix;
    };
    const Unit unit = coinCount >= 1000000000 ? Unit{1000000000, 9, "B"}
                      : coinCount >= 1000000  ? Unit{1000000, 6, "M"}
                                              : Unit{1000, 3, "K"};
    std::int64_t whole = coinCount / unit.divisor;
    std::int64_t fraction = coinCount % unit.divisor;
    // The exact quotient's decimals, without the zeros that end it.
    int scale = unit.digits;
    while (scale > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --scale;
    }
    if (scale > 2) {
        std::int64_t cut = 1;
        for (int i = 2; i < scale; ++i) cut *= 10;
        const std::int64_t kept = fraction / cut;
        const std::int64_t rest = fraction % cut;
        const std::int64_t half = cut / 2;
        std::int64_t rounded = kept;
        // Ties go to the even digit: 1005 leaves kept 0 and rest 5, giving "1.00K", while 1015
        // leaves kept 1 and rest 5, giving "1.02K".
        if (rest > half || (rest == half && kept % 2 == 1)) ++rounded;
        // Rounding can fill the unit: 1999 has kept 99 and rest 9, so it carries to "2.00K".
        if (rounded == 100) {
            ++whole;
            rounded = 0;
        }
        fraction = rounded;
        scale = 2;
    }
    std::string text = std::to_string(whole);
    if (scale > 0) {
        std::string decimals = std::to_string(fraction);
        // Restores leading zeros lost by the number: 1050 leaves fraction 5 at scale 2, so "05".
        decimals.insert(0, static_cast<std::size_t>(scale) - decimals.size(), '0');
        text += "." + decimals;
    }
    return text + unit.suffix;
}
