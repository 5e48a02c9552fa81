/*
 * Runs the cooldown between free spins from one stored moment, the last spin. A finished spin
 * stamps that moment, the stamp's binding works out the seconds left, and a routine then counts
 * them down one a second.
 */
#include "rewards/KVXLuckyWheelManager.h"

#include "framework/KVXServingInstance.h"
#include "framework/StoredNumber.h"
#include "rewards/KVXDate.h"

using namespace engine;

namespace {

KVXServingInstance<KVXLuckyWheelManager> serving;

}  // namespace

// The last spin is stored under its live-data name; with nothing stored, 86400 + 300 - now is far
// below zero, so no cooldown starts.
KVXLuckyWheelManager::KVXLuckyWheelManager()
    : SpiningStatus("SpiningStatus", {}, [](KVXLiveData<SpinStatus>&) { return SpinStatus::IDLE; }),
      TimeUseLuckyWheel(
          "TimeUseLuckyWheel",
          [](KVXLiveData<std::int64_t>& data) { StoredNumber::Write(data.name, data.value()); },
          [](KVXLiveData<std::int64_t>& data) { return StoredNumber::Read(data.name, kNeverSpun); }) {}

KVXLuckyWheelManager* KVXLuckyWheelManager::Instance() {
    return serving.get();
}

void KVXLuckyWheelManager::OnCreate() {
    serving.Claim(this, true);
}

void KVXLuckyWheelManager::OnStart() {
    RegisterLiveData();
}

void KVXLuckyWheelManager::RegisterLiveData() {
    const int timeToken = TimeUseLuckyWheel.Binding([this](std::int64_t) { CheckAndCountDown(); });
    const int statusToken = SpiningStatus.Binding([this](SpinStatus status) {
        if (status == SpinStatus::DONE) TimeUseLuckyWheel.Set(KVXDate::NowTimeInterval(), true);
    });
    destroyEvent += [this, timeToken, statusToken] {
        TimeUseLuckyWheel.UnBinding(timeToken);
        SpiningStatus.UnBinding(statusToken);
    };
}

void KVXLuckyWheelManager::CheckAndCountDown() {
    const std::int64_t now = KVXDate::NowTimeInterval();
    if (TimeUseLuckyWheel.Get() > now) {
        Log::Warning("Lucky wheel: the last spin lies in the future; counting from now");
        TimeUseLuckyWheel.Set(now);
    }
    // A spin at 1000 with a 300 second cooldown leaves 200 at 1100; at 1400 the sum is -100 and no
    // countdown starts.
    const std::int64_t remaining = StoredNumber::AddClamped(
        StoredNumber::AddClamped(timeIntervalCountDown, TimeUseLuckyWheel.Get()), -now);
    if (remaining < 0) return;
    countDown.Set(remaining, true);
    // Two running routines would both take seconds off countDown, so the old one is stopped first.
    StopRoutine(countDownEnumator);
    countDownEnumator = StartRoutine(CountDown());
}

Routine KVXLuckyWheelManager::CountDown() {
    while (true) {
        const std::int64_t left = countDown.Get();
        if (left <= 0) {
            countDown.Set(0, true);
            co_return;
        }
        countDown.Set(left - 1, true);
        co_await Wait::Seconds(1.0f);
    }
}
