#pragma once
// Counts the app's open days and the last claimed day of the daily reward in the preference store.
// An open day is counted on a focus change (gained or lost) whose local date differs from the stamp
// of the last counted one. One manager per scene; a second removes its own object.
#include <string>

#include "app/KVXMono.h"

class KVXDailyRewardManager : public KVXMono {
  public:
    static constexpr const char* kOldDayOpenGame = "OldDayOpenGame";
    static constexpr const char* kOldDayOpenGameCount = "OldDayOpenGameCount";
    static constexpr const char* kOldDayOpenGameCountDailyClaimed = "OldDayOpenGameCountDailyClaimed";

    // The manager in service, or null.
    static KVXDailyRewardManager* Instance();

    // Today's local date, "yyyy-MM-dd" in ASCII digits.
    static std::string TodayString();

    int OpenGameCount() const;
    int OpenGameCountDailyClaimed() const;
    std::string OldDayOpenGame() const;
    void SaveDayOpenGame(const std::string& day);
    void SaveDayOpenGameCount(int count);
    void SaveDayOpenGameCountDailyClaimed(int count);
    // Empties the whole preference store: every game's progress and the consent answer too.
    void ResetData();

    void OnCreate() override;
    void OnAppFocus(bool focused) override;

    std::string TypeName() const override { return "KVXDailyRewardManager"; }
};
