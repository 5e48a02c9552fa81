/*
 * Derives a calendar cell's state by comparing its Day with two counters read through
 * KVXDailyRewardManager, then shows the matching object. No state is kept in the cell, so a
 * changed counter becomes visible only at the next UpdateUI.
 */
#include "rewards/KVXDailyItem.h"

#include "rewards/KVXDailyRewardManager.h"

using namespace engine;

namespace {

void SetActive(const Ref<SceneObject>& object, bool value) {
    if (SceneObject* target = object.get()) target->SetActive(value);
}

}  // namespace

void KVXDailyItem::OnEnabled() {
    UpdateUI();
}

int KVXDailyItem::ClaimedDay() const {
    const auto* manager = KVXDailyRewardManager::Instance();
    return manager ? manager->OpenGameCountDailyClaimed() : -1;
}

int KVXDailyItem::OpenGameCount() const {
    const auto* manager = KVXDailyRewardManager::Instance();
    return manager ? manager->OpenGameCount() : -1;
}

KVXDailyItem::State KVXDailyItem::CurrentState() const {
    if (KVXDailyRewardManager::Instance() == nullptr) {
        Log::Warning("Daily reward: no KVXDailyRewardManager; day " + std::to_string(Day) + " shows locked");
        return State::Locked;
    }
    const int claimed = ClaimedDay();
    if (claimed >= Day) return State::Claimed;
    // Days are claimed strictly in order: with 2 claimed and an open count of 5, day 3 is
    // claimable while 4 and 5 stay locked. The sum is widened so that a huge stored counter cannot
    // overflow.
    if (static_cast<long long>(claimed) + 1 == Day && OpenGameCount() >= Day) return State::Claimable;
    return State::Locked;
}

void KVXDailyItem::UpdateUI() {
    const State state = CurrentState();
    SetActive(receviedDaily, state == State::Claimed);
    SetActive(activeDaily, state == State::Claimable);
    SetActive(inActiveDaily, state == State::Locked);
}
