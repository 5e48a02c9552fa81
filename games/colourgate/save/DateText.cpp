/*
 * Converts wall-clock moments to a fixed 16-character text and back, and to day numbers. Format
 * drops the seconds, so parsing its output gives the moment rounded down to the minute. Parse
 * checks the shape first, then the digits, the calendar and finally the clock's range, and only
 * then builds the moment.
 */
#include "games/colourgate/save/DateText.h"

#include <chrono>
#include <cstdio>

namespace Lumora::Modules::Orbshift {

namespace {

using namespace std::chrono;

// Two or four ASCII digits at `at`; nothing when any is missing.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    // Also guards the indexing below against reading past the end of the text.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string DateText::Format(Moment moment) {
    // Rounding down, not towards zero, keeps the time of day positive for moments before 1970.
    const auto day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{floor<minutes>(moment - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%02u-%02u-%04d %02d:%02d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
    return text;
}

std::optional<DateText::Moment> DateText::Parse(std::string_view text) {
    constexpr std::string_view pattern = "dd-MM-yyyy HH:mm";
    // The fixed length makes the indexing below valid and rules out trailing characters.
    if (text.size() != pattern.size()) return std::nullopt;
    if (text[2] != '-' || text[5] != '-' || text[10] != ' ' || text[13] != ':') return std::nullopt;
    const auto d = Digits(text, 0, 2);
    const auto m = Digits(text, 3, 2);
    const auto y = Digits(text, 6, 4);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    if (!d || !m || !y || !hour || !minute) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
    // The calendar type accepts year 0, hence the separate test; date.ok() refuses dates such as
    // 30-02 or a month 13.
    if (*y < 1 || !date.ok() || *hour > 23 || *minute > 59) return std::nullopt;
    // Counted in whole seconds, which hold any four-digit year, so the range test runs before the
    // conversion to the finer clock could overflow.
    const sys_seconds moment = sys_days(date) + hours(*hour) + minutes(*minute);
    // The clock holds about 292 years either side of 1970; a moment it cannot hold, with a day to
    // spare for the cooldown arithmetic, counts as no date.
    const auto first = ceil<seconds>(Moment::min()) + days(1);
    const auto last = floor<seconds>(Moment::max()) - days(1);
    if (moment < first || moment > last) return std::nullopt;
    return Moment(moment);
}

// Rounds down, so 31-12-1969 23:00 is day -1 and not day 0.
std::int64_t DateText::DayNumber(Moment moment) {
    return floor<days>(moment).time_since_epoch().count();
}

}  // namespace Lumora::Modules::Orbshift
