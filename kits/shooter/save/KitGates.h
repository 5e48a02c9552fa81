#pragma once
// The kit's level changes between the range and the yard: each scene's entry point at its spawn,
// a gate to the other scene, and the yard's loose items.
#include "engine/core/Vector3.h"

namespace MossgateFPS {

// The entry point: where an arriving player stands, and where the scene's kept loose items and loot
// boxes are taken back. Call before the scene's player rig.
void BuildLevelEntry(engine::Vector3 at, float yaw);

void BuildRangeGate();
void BuildYardGate();

}  // namespace MossgateFPS
