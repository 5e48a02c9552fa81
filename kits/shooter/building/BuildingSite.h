#pragma once
// Building: the "Build" column beside the inventory's grid with a button for each of the kit's
// buildings (part of the player rig), and a pile of planks and stones in a scene to build from. The
// placement goes on the player's view when the column starts.
#include "engine/core/Vector3.h"

namespace MossgateFPS {

class BuildingManager;

// The column, on the inventory's canvas, or on its own when there is none yet. Call after the
// player's inventory is built.
BuildingManager* BuildBuildColumn();

// A pile of `planks` planks and `stones` stones around `at`, on the ground.
void LayMaterialPile(engine::Vector3 at, int planks, int stones);

}  // namespace MossgateFPS
