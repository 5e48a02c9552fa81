/*
 * Fills the popup with one cell per reward row and handles claims. Init clones the template and
 * gives each clone a callback into Claim, which pays the diamonds, advances the claimed counter
 * and refreshes the cells so that they show the new state.
 */
#include "rewards/KVXDailyRewardPopUp.h"

#include "framework/KVXGameDataManager.h"
#include "rewards/KVXDailyRewardManager.h"

using namespace engine;

namespace KVXUIManagerV2 {

void KVXDailyRewardPopUp::OnCreate() {
    Show();
}

void KVXDailyRewardPopUp::Init() {
    if (!DailyRewardDataSystem) {
        Log::Error("Daily reward: the popup has no reward table");
        return;
    }
    if (!templateCell.valid()) {
        Log::Error("Daily reward: the popup has no cell template");
        return;
    }
    for (const auto& row : DailyRewardDataSystem->DailyRewardsDatas) {
        SceneObject* copy = Instantiate(templateCell, templateParent.get());
        auto* cell = copy->GetComponent<KVXDailyItem>();
        if (cell == nullptr) {
            Log::Error("Daily reward: the cell template has no KVXDailyItem");
            Destroy(copy);
            return;
        }
        DailyItems.emplace_back(cell);
        // The row is captured by value, so the callback doesn't depend on the table, but it does
        // hold this popup's raw pointer.
        cell->SetUp(row, [this, row](KVXDailyItem* claimed) { Claim(claimed, row); });
        // Activated after SetUp, so a copy of an inactive template has its row before OnEnabled
        // draws it.
        copy->SetActive(true);
    }
}

void KVXDailyRewardPopUp::Claim(KVXDailyItem* cell, const KVXDailyItem::DailyRewardItemData& row) {
    KVXDailyRewardManager* manager = KVXDailyRewardManager::Instance();
    // The state is checked again at the moment of the claim, so a second press on a paid cell
    // finds it Claimed and pays nothing.
    if (cell == nullptr || manager == nullptr || cell->CurrentState() != KVXDailyItem::State::Claimable) {
        Log::Warning("Daily reward: day " + std::to_string(row.Day) + " cannot be claimed now");
        UpdateUI();
        return;
    }
    Log::Info("AudioSourceManger.use.PlayButtonClip();");
    if (KVXGameDataManager* data = KVXGameDataManager::Instance())
        data->AddDiamonds(row.Amount);
    else
        Log::Warning("Daily reward: no KVXGameDataManager; the diamonds are not paid");
    manager->SaveDayOpenGameCountDailyClaimed(manager->OpenGameCountDailyClaimed() + 1);
    UpdateUI();
}

void KVXDailyRewardPopUp::UpdateUI() {
    // References whose cell is gone give null and are skipped.
    for (const auto& ref : DailyItems)
        if (KVXDailyItem* cell = ref.get()) cell->UpdateUI();
}

void KVXDailyRewardPopUp::Show() {
    UpdateUI();
    KVXView::Show();
}

void KVXDailyRewardPopUp::Hide() {
    Log::Info("AudioSourceManger.use.PlayButtonClip();");
    KVXView::Hide();
}

}  // namespace KVXUIManagerV2
