#pragma once
// The calendar's cell as drawn: its day titles, reward names and icons, and the claim button of its
// claimable state.
#include <vector>

#include "engine/ui/Ui.h"
#include "rewards/KVXDailyItem.h"

class KVXDefaultDailyItem : public KVXDailyItem {
  public:
    std::vector<engine::Ref<engine::Text>> titleTexts;
    std::vector<engine::Ref<engine::Text>> itemTexts;
    std::vector<engine::Ref<engine::Image>> icons;

    // Keeps the callback and day; titles read "DAY " + day.
    void SetUp(const DailyRewardItemData& data, std::function<void(KVXDailyItem*)> callback) override;
    // The claim button's target.
    void ClaimedButtonClick();

    std::string TypeName() const override { return "KVXDefaultDailyItem"; }
};
