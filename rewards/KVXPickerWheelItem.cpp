/*
 * Shows one prize on its sector and, on a win, adds its amount to a saved integer named after the
 * prize.
 */
#include "rewards/KVXPickerWheelItem.h"

#include "engine/core/SafeMath.h"
#include "engine/store/Prefs.h"

void KVXPickerWheelItem::SetItem(const std::string& name, std::shared_ptr<const engine::Sprite> icon,
                                 int amount) {
    ItemName = name;
    Amount = amount;
    if (engine::Image* image = ItemImage.get()) image->sprite = std::move(icon);
    if (engine::Text* text = AmountText.get()) text->text = std::to_string(amount);
}

void KVXPickerWheelItem::GetReward() {
    // The clamped sum stops at the int limit instead of overflowing.
    engine::Prefs::SetInt(ItemName, engine::AddClamped(engine::Prefs::GetInt(ItemName, 0), Amount));
}
