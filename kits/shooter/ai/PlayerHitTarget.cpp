#include "kits/shooter/ai/PlayerHitTarget.h"

#include "kits/shooter/ai/NPC.h"

namespace MossgateFPS {

void PlayerHitTarget::GetHit(int damage, engine::Transform* sender) {
    NPC* soldier = npc.get();
    if (soldier == nullptr || !soldier->enabled()) return;
    soldier->GetHit(ZoneDamage(damage), sender);
}

}  // namespace MossgateFPS
