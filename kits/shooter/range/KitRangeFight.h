#pragma once
// The range's fighting grounds, south of the range over a stile in its wall: a walled compound held
// by three soldiers with cover points and two friends waiting by the stile, and a field of zombies.
#include "engine/core/Vector3.h"

namespace MossgateFPS {

// The layers the fighting grounds name.
inline constexpr int kZombieLayer = 20;
inline constexpr int kDeadLayer = 21;
inline constexpr int kPlayerLayer = 22;

// Where the compound's centre and the zombie field's centre lie.
inline constexpr engine::Vector3 kCompoundCentre{-20, 0, -72};
inline constexpr engine::Vector3 kZombieFieldCentre{24, 0, -80};

// Builds both areas, the vision indicator on the HUD and the navigation mesh of the whole range.
void BuildKitRangeFight();

}  // namespace MossgateFPS
