#pragma once
// The lucky wheel's state for the whole app: idle, spinning or done, the moment of the last spin
// (stored), and the seconds left until the next free spin, counted down once a second. The first
// manager of an app run serves and is kept across scene loads; a later one removes its own object.
#include <cstdint>

#include "app/KVXMono.h"
#include "framework/KVXLiveData.h"

class KVXLuckyWheelManager : public KVXMono {
  public:
    enum class SpinStatus { IDLE = 0, SPINGING = 1, DONE = 2 };

    // A new player's last spin: one day after 1970, so the first spin is free.
    static constexpr std::int64_t kNeverSpun = 86400;

    // The manager in service, or null.
    static KVXLuckyWheelManager* Instance();

    // Seconds between free spins.
    std::int64_t timeIntervalCountDown = 300;
    // Seconds left until the next free spin; not stored.
    KVXLiveData<std::int64_t> countDown{"CountDown"};
    // Not stored; reads IDLE at the start of every run.
    KVXLiveData<SpinStatus> SpiningStatus;
    // Moment of the last spin, whole seconds since 1970 UTC, stored as decimal text.
    KVXLiveData<std::int64_t> TimeUseLuckyWheel;
    engine::RoutineHandle countDownEnumator;

    KVXLuckyWheelManager();

    void OnCreate() override;
    void OnStart() override;

    // Follows the last-spin time with the countdown and stamps the time when a spin is done.
    void RegisterLiveData();
    // Restarts the countdown from the time left, when the cooldown still runs. A last spin later
    // than now (the clock was turned back) is stored as now.
    void CheckAndCountDown();

    std::string TypeName() const override { return "KVXLuckyWheelManager"; }

  private:
    engine::Routine CountDown();
};
