#pragma once
// The moments the colour-gate game keeps as text ("dd-MM-yyyy HH:mm", local wall-clock time, seconds
// dropped). Written and read the same way whatever the desktop's locale: ASCII digits, ":" between
// hours and minutes, the Gregorian calendar.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace Lumora::Modules::Orbshift {

class DateText {
  public:
    // A wall-clock moment, counted as if the local time were UTC (what engine::Clock::LocalNow gives).
    using Moment = engine::Clock::TimePoint;

    static std::string Format(Moment moment);
    // Nothing for text that is not exactly that pattern or not a real date and time.
    static std::optional<Moment> Parse(std::string_view text);
    // Days since 1970-01-01 of the moment's calendar date.
    static std::int64_t DayNumber(Moment moment);
};

}  // namespace Lumora::Modules::Orbshift
