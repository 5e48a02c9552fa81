#pragma once
// The wall clock that date-dependent code reads (unlock dates, cooldowns, daily rewards). `--now`
// fixes where it starts; from there it advances with the app's unscaled time, so scripted runs are
// repeatable. Tests may replace it outright.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    // Whole seconds since 1970-01-01 UTC.
    static std::int64_t UnixSeconds();
    // Local offset from UTC in seconds (0 in a fixed-clock run).
    static std::int64_t LocalOffsetSeconds();
    static TimePoint LocalNow() { return UtcNow() + std::chrono::seconds(LocalOffsetSeconds()); }

    // The clock reads `start` at this moment and advances with unscaled app time.
    static void FixAt(TimePoint start);
    static void SetSource(std::function<TimePoint()> source);
    static void Reset();

    // "2027-02-01T08:00:00Z", "2027-02-01T08:00:00", "2027-02-01 08:00", "2027-02-01"; UTC unless an
    // offset (+hh:mm) is given.
    static std::optional<TimePoint> ParseIso8601(std::string_view text);
};

}  // namespace engine
