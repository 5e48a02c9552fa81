#pragma once
// The kit's level changes between the range and the yard: each scene's entry point at its spawn,
// a gate to the other scene, and the yard's loose items. Call after the scene's player rig.
namespace MossgateFPS {

void BuildRangeGate();
void BuildYardGate();

}  // namespace MossgateFPS
