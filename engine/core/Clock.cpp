/*
 * Tells the time from one of three sources and parses ISO 8601 text into UTC moments. UtcNow
 * prefers a replacement source, then a fixed start moved on by unscaled app time, then the system
 * clock. With either of the first two the local offset is 0, so results do not depend on the
 * machine's time zone. The parser walks the text once, with ReadInt moving a shared position
 * along, and gives an empty result as soon as the text leaves the expected form.
 */
#include "engine/core/Clock.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct ClockState {
    std::function<Clock::TimePoint()> source;
    std::optional<Clock::TimePoint> fixedStart;
    double fixedAtAppTime = 0;
};

ClockState state;
[[maybe_unused]] const bool registered = Statics::Register(&state, [] { Clock::Reset(); });

constexpr int kEarliestYear = 1678;
constexpr int kLatestYear = 2261;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Taking 399 off a negative year makes the division round
    // down instead of toward zero.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March. For 1 May the month term is (153 * 2 + 2) / 5 = 61, the 31 days of March
    // plus the 30 of April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 shifts the count to start at 1970-01-01: that date gives era 4 and day 135080 in it,
    // and 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool ReadInt(std::string_view text, std::size_t& pos, int digits, int& out) {
    // The length is checked up front, so the loop cannot read past the text. After a failure `pos`
    // and `out` may be half advanced, so callers must give up.
    if (pos + static_cast<std::size_t>(digits) > text.size()) return false;
    out = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = text[pos++];
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

Clock::TimePoint Clock::UtcNow() {
    if (state.source) return state.source();
    if (state.fixedStart) {
        // With the clock fixed at app time 5, a reading at app time 12 is the start plus 7
        // seconds.
        const double elapsed = Time::unscaledTimeAsDouble() - state.fixedAtAppTime;
        return *state.fixedStart +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(elapsed));
    }
    return std::chrono::system_clock::now();
}

std::int64_t Clock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

std::int64_t Clock::LocalOffsetSeconds() {
    if (state.source || state.fixedStart) return 0;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset in force right now, daylight saving included.
    return local.tm_gmtoff;
}

void Clock::FixAt(TimePoint start) {
    // A source set through SetSource still wins over this start until it is cleared.
    state.fixedStart = start;
    state.fixedAtAppTime = Time::unscaledTimeAsDouble();
}

void Clock::SetSource(std::function<TimePoint()> source) { state.source = std::move(source); }

void Clock::Reset() {
    state.source = nullptr;
    state.fixedStart.reset();
    state.fixedAtAppTime = 0;
}

std::optional<Clock::TimePoint> Clock::ParseIso8601(std::string_view text) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The size test must come before text[pos++], which both checks the separator and steps over
    // it.
    if (!ReadInt(text, pos, 4, year) || pos >= text.size() || text[pos++] != '-') return std::nullopt;
    if (!ReadInt(text, pos, 2, month) || pos >= text.size() || text[pos++] != '-') return std::nullopt;
    if (!ReadInt(text, pos, 2, day)) return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    // A day the month does not have (2027-02-30) is refused rather than rolled into the next month.
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return std::nullopt;
    // The clock counts nanoseconds in 64 bits, about 1677 to 2262; the years at those ends are refused so
    // that a run's time added to the moment never overflows.
    if (year < kEarliestYear || year > kLatestYear) return std::nullopt;
    std::int64_t offset = 0;
    // A date alone means midnight. Once a time follows, hours and minutes are required, while
    // seconds and the zone may be left out.
    if (pos < text.size()) {
        if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
        ++pos;
        if (!ReadInt(text, pos, 2, hour) || pos >= text.size() || text[pos++] != ':') return std::nullopt;
        if (!ReadInt(text, pos, 2, minute)) return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadInt(text, pos, 2, second)) return std::nullopt;
        }
        // Second 60 is let through for leap seconds; the sum below carries it over, so 23:59:60
        // becomes 00:00:00 of the next day.
        if (hour > 23 || minute > 59 || second > 60) return std::nullopt;
        if (pos < text.size()) {
            const char zone = text[pos++];
            if (zone == 'Z') {
                if (pos != text.size()) return std::nullopt;
            } else if (zone == '+' || zone == '-') {
                int oh = 0, om = 0;
                if (!ReadInt(text, pos, 2, oh) || pos >= text.size() || text[pos++] != ':') return std::nullopt;
                if (!ReadInt(text, pos, 2, om) || pos != text.size()) return std::nullopt;
                // Positive east of UTC and subtracted below: 08:00+02:00 gives 7200 and ends as
                // 06:00 UTC.
                offset = (oh * 3600 + om * 60) * (zone == '+' ? 1 : -1);
            } else {
                return std::nullopt;
            }
        }
    }
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second - offset;
    return TimePoint(std::chrono::seconds(seconds));
}

}  // namespace engine
