#pragma once
// The daily reward calendar: one cell per table row, made from the cell template on the first push.
// A claim pays the row's amount into the diamonds and advances the claimed counter, only when the
// cell is claimable at that moment.
#include <memory>
#include <vector>

#include "framework/KVXView.h"
#include "rewards/KVXDailyItem.h"
#include "rewards/KVXDailyRewardDataSystem.h"

namespace KVXUIManagerV2 {

class KVXDailyRewardPopUp : public KVXView {
  public:
    std::vector<engine::Ref<KVXDailyItem>> DailyItems;
    std::shared_ptr<KVXDailyRewardDataSystem> DailyRewardDataSystem;
    // The cell template and where its copies go.
    engine::Template templateCell;
    engine::Ref<engine::Transform> templateParent;

    void OnCreate() override;
    void Init() override;
    void Show() override;
    void Hide() override;
    // UpdateUI on every cell, in order.
    void UpdateUI();

    std::string TypeName() const override { return "KVXDailyRewardPopUp"; }

  private:
    void Claim(KVXDailyItem* cell, const KVXDailyItem::DailyRewardItemData& row);
};

}  // namespace KVXUIManagerV2
