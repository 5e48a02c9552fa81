/*
 * Turns four date fields into a UTC moment and compares it with the clock. OnStart records the
 * local time as text, then SetUpUserMode stores the result of the comparison in isUserMode.
 */
#include "app/shell/ConfigModes.h"

#include <cstdio>
#include <ctime>

using namespace engine;

namespace {

std::optional<std::int64_t> UtcSeconds(int year, int month, int day, int hour) {
    // Day 31 passes for every month here; the parser below has the last word on the date.
    if (year <= 0 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23) return std::nullopt;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:00:00Z", year, month, day, hour);
    const auto moment = Clock::ParseIso8601(text);
    if (!moment) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::seconds>(moment->time_since_epoch()).count();
}

}  // namespace

void ConfigModes::OnStart() {
    // LocalNow already carries the local offset, so gmtime_r splits it up without shifting it a
    // second time.
    const std::time_t local = std::chrono::system_clock::to_time_t(Clock::LocalNow());
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    currentDate = text;
    SetUpUserMode();
    Log::Info(isUserMode ? "True" : "False");
}

std::int64_t ConfigModes::CurrentTime() const { return Clock::UnixSeconds(); }

std::optional<std::int64_t> ConfigModes::InputTime() const {
    return UtcSeconds(yearInput, monthInput, dateInput, hourInput);
}

bool ConfigModes::CheckDayToUnlockModes() {
    const auto unlock = InputTime();
    if (!unlock) {
        // The flag limits the error to one line however often the gate is asked.
        if (!reportedUnset_)
            Log::Error("ConfigModes: the unlock date is not set; the later games stay locked");
        reportedUnset_ = true;
        return false;
    }
    return CurrentTime() >= *unlock;
}

void ConfigModes::SetUpUserMode() {
    HavedSetUp = true;
    isUserMode = CheckDayToUnlockModes();
}
