/*
 * Reduces the engine's clock to whole UTC seconds and turns a number of seconds into countdown
 * text.
 */
#include "rewards/KVXDate.h"

#include <chrono>

std::int64_t KVXDate::TimeInterval(engine::Clock::TimePoint date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

std::int64_t KVXDate::NowTimeInterval() {
    return TimeInterval(engine::Clock::UtcNow());
}

std::string KVXDate::GetDayHouseMinSecondString(std::int64_t timeInterval) {
    const std::int64_t hours = timeInterval / 3600;
    // For 3725, 3725 / 60 is 62 and 62 % 60 leaves 2, giving "1:2:5".
    const std::int64_t minutes = (timeInterval / 60) % 60;
    const std::int64_t seconds = timeInterval % 60;
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds);
}
