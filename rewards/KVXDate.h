#pragma once
// The wheel's clock in whole seconds since 1970-01-01 00:00:00 UTC, and the countdown text.
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"

class KVXDate {
  public:
    // Whole seconds from 1970-01-01 UTC to `date`, the fraction cut toward zero.
    static std::int64_t TimeInterval(engine::Clock::TimePoint date);
    static std::int64_t NowTimeInterval();
    // hours:minutes:seconds without leading zeros ("0:4:59" for 299; hours run past 24).
    static std::string GetDayHouseMinSecondString(std::int64_t timeInterval);
};
