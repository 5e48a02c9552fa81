/*
 * Holds the reward rows and a time-based claim rule with its own two preference keys, separate
 * from the counters of KVXDailyRewardManager. DayReward hands out the next day once CheckReward
 * finds that enough seconds have passed since the stored moment. That moment is kept as local-time
 * text, so FormatLocal and ParseLocal must agree on its shape.
 */
#include "rewards/KVXDailyRewardDataSystem.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

using namespace engine;

std::shared_ptr<KVXDailyRewardDataSystem> KVXDailyRewardDataSystem::Create(
    std::vector<KVXDailyItem::DailyRewardItemData> rows) {
    auto table = std::make_shared<KVXDailyRewardDataSystem>();
    table->DailyRewardsDatas = std::move(rows);
    // The hook holds only a weak pointer, so it doesn't keep the table alive; a table released
    // earlier writes nothing at the end.
    Frame::AddAppEndHook([weak = std::weak_ptr<KVXDailyRewardDataSystem>(table)] {
        if (auto live = weak.lock()) live->SetRewardClampDateTime();
    });
    return table;
}

const KVXDailyItem::DailyRewardItemData* KVXDailyRewardDataSystem::GetRewardItem(int day) {
    if (hashtable.empty())
        for (const auto& row : DailyRewardsDatas) hashtable.emplace(row.Day, row);
    // The argument is a position from 0, not a Day value: with rows for days 1, 2 and 3, position
    // 1 gives day 2. The returned pointer leads into the vector and is lost when the list is
    // changed.
    if (day < 0 || day >= static_cast<int>(DailyRewardsDatas.size())) return nullptr;
    return &DailyRewardsDatas[static_cast<std::size_t>(day)];
}

bool KVXDailyRewardDataSystem::CheckReward() const {
    const Clock::TimePoint now = Clock::LocalNow();
    Clock::TimePoint last = now;
    if (Prefs::HasKey(kRewardClampDateTime)) {
        const std::string text = Prefs::GetString(kRewardClampDateTime, "");
        if (auto parsed = ParseLocal(text))
            last = *parsed;
        else
            Log::Warning("Daily reward: stored \"" + std::string(kRewardClampDateTime) +
                         "\" is not a date (\"" + text + "\"); counting from now");
    }
    // Part seconds are dropped, so 86399.9 seconds is still too early for a dayTime of 86400. A
    // clock set back gives a negative span, which is not due either.
    return std::chrono::duration_cast<std::chrono::seconds>(now - last).count() >= dayTime;
}

int KVXDailyRewardDataSystem::DayReward() {
    const int n = Prefs::GetInt(kDailyReward, 1);
    // The stored number is the next day to hand out, starting at 1, and only that first one skips
    // the wait. With 7 rows, 8 returns -1 and nothing is written; an empty table refuses even day
    // 1.
    if ((!CheckReward() && n != 1) || n > static_cast<int>(DailyRewardsDatas.size())) return -1;
    SetRewardClampDateTime();
    Prefs::SetInt(kDailyReward, n + 1);
    return n;
}

void KVXDailyRewardDataSystem::SetRewardClampDateTime() {
    Prefs::SetString(kRewardClampDateTime, FormatLocal(Clock::LocalNow()));
}

std::string KVXDailyRewardDataSystem::FormatLocal(Clock::TimePoint local) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(local);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{seconds - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<Clock::TimePoint> KVXDailyRewardDataSystem::ParseLocal(const std::string& text) {
    // Exactly "dddd-dd-dd dd:dd:dd".
    static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' in the shape demands a digit and other characters must match exactly. The fixed
        // offsets used below rely on this check and on the length check before it.
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const std::chrono::year_month_day date{std::chrono::year(number(0, 4)),
                                           std::chrono::month(static_cast<unsigned>(number(5, 2))),
                                           std::chrono::day(static_cast<unsigned>(number(8, 2)))};
    const int hours = number(11, 2), minutes = number(14, 2), seconds = number(17, 2);
    // A text such as "2023-02-30 10:00:00" has the right shape but no such date. It must be
    // refused before the conversion, which would otherwise roll it over into March.
    if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::seconds(seconds);
}
