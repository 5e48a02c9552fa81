/*
 * Fills one calendar cell from its table row and reports a claim click to whoever set it up,
 * passing the cell itself.
 */
#include "rewards/KVXDefaultDailyItem.h"

void KVXDefaultDailyItem::SetUp(const DailyRewardItemData& data,
                                std::function<void(KVXDailyItem*)> callback) {
    claimedCallback = std::move(callback);
    Day = data.Day;
    for (const auto& ref : titleTexts)
        if (engine::Text* text = ref.get()) text->text = "DAY " + std::to_string(Day);
    for (const auto& ref : itemTexts)
        if (engine::Text* text = ref.get()) text->text = data.RewardName;
    for (const auto& ref : icons)
        if (engine::Image* image = ref.get()) image->sprite = data.Icon;
}

void KVXDefaultDailyItem::ClaimedButtonClick() {
    // An empty callback makes the click do nothing; calling an empty std::function would throw.
    if (claimedCallback) claimedCallback(this);
}
