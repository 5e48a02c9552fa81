#pragma once
// The range's loot: two crates tagged "LootBox" beside the start, a Water put into the inventory at
// the start, and a loot box of supplies on every enemy soldier, searched once he is dead. The
// inventory screen they are searched on comes with the player rig.
namespace MossgateFPS {

class NPC;

// A loot box of rifle ammunition and a Medkit on the soldier, searched through his hit zones once he
// is dead. Call before the soldier's first frame.
void GiveSoldierLoot(NPC* soldier);

// Call inside the range's builder, after the fight, when the range has one.
void BuildKitRangeLoot();

// The yard's two crates by its spawn.
void BuildKitYardLoot();

}  // namespace MossgateFPS
