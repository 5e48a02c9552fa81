#pragma once
// Integer sums that stop at the ends of the int range instead of overflowing: stored counters
// (coins, levels) come from files a player can edit.
#include <limits>

namespace engine {

constexpr int AddClamped(int a, int b) {
    const long long sum = static_cast<long long>(a) + static_cast<long long>(b);
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace engine
