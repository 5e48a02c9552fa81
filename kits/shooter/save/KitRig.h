#pragma once
// The player rig of the kit's levels: the first-person player with its weapons, inventory screen,
// HUD and (on desktop) the "Build" column, all under one "GamePrefab", which carries the save and
// load keys with the kit's asset list and registers itself as the one player. The rig is kept
// across scene loads: a level change or a load takes it along, and only a load after the player
// died makes a new one from its template.
#include "kits/shooter/player/PlayerRig.h"

namespace MossgateFPS {

struct KitRigOptions {
    PlayerRigOptions player;
    // The "Build" column beside the inventory's grid.
    bool building = true;
};

// Builds a new rig. Call inside a scene builder or a template's factory.
PlayerRig BuildKitRig(const KitRigOptions& options);

// The rig a level plays with: the registered one when the player came along from another level or
// a load, now looking at this level's cab; else a new one. Call after the level's entry point, so a
// fresh start leaves the level's kept changes alone and an arrival takes them back.
void KitLevelRig(const KitRigOptions& options);

}  // namespace MossgateFPS
