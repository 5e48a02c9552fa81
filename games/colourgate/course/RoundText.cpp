/*
 * Turns round figures into screen strings and keeps no state between calls.
 */
#include "games/colourgate/course/RoundText.h"

#include <cmath>
#include <cstdio>

namespace Lumora::Modules::Orbshift {

std::string RoundText::Number(float value) {
    // Non-finite or huge values skip the integer cast, which could overflow; 2.5 fails the floor
    // test and prints through %.7g.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string RoundText::Level(int level) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", level);
    return buffer;
}

}  // namespace Lumora::Modules::Orbshift
