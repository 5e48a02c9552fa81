#pragma once
// Interstitial pacing after game overs and the date gate. Before the unlock moment every third game
// over of the app run asks for an interstitial and some games stay locked; from the moment on,
// every game over asks and everything is open. Each scene that needs it holds its own copy; every
// copy reads the one unlock moment from the resource "unlock_date" (UTC).
#include <cstdint>
#include <optional>

#include "app/MonoSingleton.h"

class AdsGameManager : public MonoSingleton<AdsGameManager> {
  public:
    static constexpr const char* kUnlockResource = "unlock_date";

    // The unlock moment, filled from the resource when the manager wakes.
    int yearInput = 0;
    int monthInput = 0;
    int dateInput = 0;
    int hourInput = 0;

    // Game overs reported since the app started, by every game and scene.
    static int countAds;

    void OnCreate() override;

    // Whole seconds since 1970-01-01 UTC.
    std::int64_t CurrentTime() const;
    // The unlock moment in the same seconds; nullopt while the four values are unset or no valid date.
    std::optional<std::int64_t> InputTime() const;
    // The current time has reached the unlock moment (an unset moment keeps the gate closed).
    bool CheckDayToUnlockModes();
    void ShowAdsInterGame();

  private:
    void ReadUnlockMoment();
    // The unusable moment has been reported once for this copy.
    bool _reportedUnset = false;
};
