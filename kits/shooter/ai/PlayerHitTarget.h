#pragma once
// A hit zone on a character's body: which soldier it belongs to, how much a hit on it counts, and
// the body's loot box once the soldier is dead.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace MGInventory {
class LootBox;
}

namespace MossgateFPS {

class NPC;

class PlayerHitTarget : public engine::Component {
  public:
    engine::Ref<NPC> npc;
    bool isNPC = false;
    // The share of a hit's damage that reaches the soldier: (int)(damage x multiplier).
    float damageMultiplayer = 1;
    // Set when the soldier carries a loot box; searched only once the soldier is dead.
    MGInventory::LootBox* lootBox = nullptr;

    // A bullet or knife hit on this zone, from `sender`; nothing once the soldier is gone.
    void GetHit(int damage, engine::Transform* sender);
    // The body's loot box to search: only once its soldier is dead (the living could be searched
    // mid-fight); none otherwise.
    MGInventory::LootBox* SearchableBox() const;
    // The damage a hit of `damage` deals through this zone.
    int ZoneDamage(int damage) const {
        return static_cast<int>(static_cast<float>(damage) * damageMultiplayer);
    }

    std::string TypeName() const override { return "PlayerHitTarget"; }
};

}  // namespace MossgateFPS
