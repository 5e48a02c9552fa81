/*
 * Keeps the daily reward's counters in the preference store, with no copy in the object, so they
 * outlast the scene. OnCreate claims the shared slot that Instance reads, and the cells and the
 * popup reach the counters through it. Focus changes advance the open count, whereas the claimed
 * count moves only when a caller saves it.
 */
#include "rewards/KVXDailyRewardManager.h"

#include <chrono>
#include <cstdio>

#include "engine/core/SafeMath.h"
#include "engine/store/Prefs.h"
#include "framework/KVXServingInstance.h"

using namespace engine;

namespace {

KVXServingInstance<KVXDailyRewardManager> serving;

}  // namespace

KVXDailyRewardManager* KVXDailyRewardManager::Instance() {
    return serving.get();
}

void KVXDailyRewardManager::OnCreate() {
    serving.Claim(this, false);
}

std::string KVXDailyRewardManager::TodayString() {
    const auto day = std::chrono::floor<std::chrono::days>(Clock::LocalNow());
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

void KVXDailyRewardManager::OnAppFocus(bool /*focused*/) {
    const std::string today = TodayString();
    // The comparison is for a different date, not a later one, so setting the clock back also
    // counts as a new day.
    if (OldDayOpenGame() == today) return;
    SaveDayOpenGame(today);
    // An absent count reads as -1, so the first open day stores 0 and the next one 1. The clamped
    // addition stops at the limit instead of overflowing.
    SaveDayOpenGameCount(AddClamped(OpenGameCount(), 1));
}

int KVXDailyRewardManager::OpenGameCount() const {
    return Prefs::GetInt(kOldDayOpenGameCount, -1);
}
int KVXDailyRewardManager::OpenGameCountDailyClaimed() const {
    return Prefs::GetInt(kOldDayOpenGameCountDailyClaimed, -1);
}
std::string KVXDailyRewardManager::OldDayOpenGame() const {
    return Prefs::GetString(kOldDayOpenGame, "");
}
void KVXDailyRewardManager::SaveDayOpenGame(const std::string& day) {
    Prefs::SetString(kOldDayOpenGame, day);
}
void KVXDailyRewardManager::SaveDayOpenGameCount(int count) {
    Prefs::SetInt(kOldDayOpenGameCount, count);
}
void KVXDailyRewardManager::SaveDayOpenGameCountDailyClaimed(int count) {
    Prefs::SetInt(kOldDayOpenGameCountDailyClaimed, count);
}

void KVXDailyRewardManager::ResetData() {
    Log::Warning("Daily reward: every stored value is deleted");
    Prefs::DeleteAll();
}
