/*
 * Hands a zone's hit on to its soldier with the damage scaled, so 25 through a 0.5 zone arrives as
 * 12.
 */
#include "kits/shooter/ai/PlayerHitTarget.h"

#include "kits/shooter/ai/NPC.h"

namespace MossgateFPS {

MGInventory::LootBox* PlayerHitTarget::SearchableBox() const {
    const NPC* soldier = npc.get();
    return soldier != nullptr && soldier->isDead() ? lootBox : nullptr;
}

void PlayerHitTarget::GetHit(int damage, engine::Transform* sender) {
    NPC* soldier = npc.get();
    if (soldier == nullptr || !soldier->enabled()) return;
    soldier->GetHit(ZoneDamage(damage), sender);
}

}  // namespace MossgateFPS
