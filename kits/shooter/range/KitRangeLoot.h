#pragma once
// The range's inventory and loot: the inventory screen (Tab, Escape, a touch button), two crates
// tagged "LootBox" beside the start, a Water put into the inventory at the start, and a loot box of
// supplies on every enemy soldier, searched once he is dead.
namespace MossgateFPS {

class NPC;

// A loot box of rifle ammunition and a Medkit on the soldier, searched through his hit zones once he
// is dead. Call before the soldier's first frame.
void GiveSoldierLoot(NPC* soldier);

// Call inside the range's builder, after the player rig (and the fight, when the range has one).
void BuildKitRangeLoot(bool mobileInput);

// The yard's inventory screen and two crates by its spawn. Call after the yard's player rig and
// before its building column, so the column sits on the inventory screen.
void BuildKitYardLoot();

}  // namespace MossgateFPS
