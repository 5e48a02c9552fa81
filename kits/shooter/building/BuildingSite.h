#pragma once
// Building in a scene: the "Build" column beside the inventory's grid with a button for each of the
// kit's buildings, and a pile of planks and stones to build from. The placement goes on the player's
// view when the column starts. Call after the player's inventory is built.
#include "engine/core/Vector3.h"

namespace MossgateFPS {

class BuildingManager;

// The column, on the inventory's canvas, or on its own when the scene has none yet.
BuildingManager* BuildBuildColumn();

// A pile of `planks` planks and `stones` stones around `at`, on the ground.
void LayMaterialPile(engine::Vector3 at, int planks, int stones);

// Both: the column and a pile of six planks and four stones at `pileAt`.
void BuildBuildingSite(engine::Vector3 pileAt);

}  // namespace MossgateFPS
