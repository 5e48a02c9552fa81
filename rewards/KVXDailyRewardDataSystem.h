#pragma once
// The daily reward table: one row per day, and a reward rule of its own (a next day that advances
// at most once per dayTime seconds). Its last claim moment is written again when the app ends.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "rewards/KVXDailyItem.h"

class KVXDailyRewardDataSystem {
  public:
    static constexpr const char* kDailyReward = "DailyReward";
    static constexpr const char* kRewardClampDateTime = "Reward_Clamp_DateTime";

    std::vector<KVXDailyItem::DailyRewardItemData> DailyRewardsDatas;
    int dayTime = 86400;
    // Day to row, built on first use; a repeated day keeps its first row.
    std::unordered_map<int, KVXDailyItem::DailyRewardItemData> hashtable;

    // A table that writes its claim moment at the end of the app run while it lives.
    static std::shared_ptr<KVXDailyRewardDataSystem> Create(
        std::vector<KVXDailyItem::DailyRewardItemData> rows);

    // The row at list position `day`; null when there is none.
    const KVXDailyItem::DailyRewardItemData* GetRewardItem(int day);
    // True when at least dayTime seconds passed since the stored claim moment (absent or unreadable:
    // now).
    bool CheckReward() const;
    // The next day of the table's rule, stored as claimed now; -1 when it is not due yet (after the
    // first) or past the table's end.
    int DayReward();
    void SetRewardClampDateTime();

    // Local date and time as "yyyy-MM-dd HH:mm:ss", and back (nullopt for other text).
    static std::string FormatLocal(engine::Clock::TimePoint local);
    static std::optional<engine::Clock::TimePoint> ParseLocal(const std::string& text);
};
