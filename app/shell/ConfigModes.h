#pragma once
// The hub's twin of the date gate: the same unlock rule as the ad layer's, on its own fields.
#include <cstdint>
#include <optional>
#include <string>

#include "app/MonoSingleton.h"

class ConfigModes : public MonoSingleton<ConfigModes> {
public:
    int dateInput = 0;
    int monthInput = 0;
    int yearInput = 0;
    int hourInput = 0;
    // Local date and time of the hub's first frame, to the second ("yyyy-MM-dd HH:mm:ss").
    std::string currentDate;
    bool HavedSetUp = false;
    bool isUserMode = false;

    void OnStart() override;
    // Whole seconds since 1970-01-01 UTC.
    std::int64_t CurrentTime() const;
    // The unlock moment (UTC); none while the date is unset or invalid.
    std::optional<std::int64_t> InputTime() const;
    bool CheckDayToUnlockModes();
    void SetUpUserMode();

private:
    bool reportedUnset_ = false;
};
