#pragma once
// The range's weapons: an armoury table with every weapon, ammunition and grenades, and a firing
// range east of the pad: target boards that fall when hit, wooden crates that break, barrels, a
// wall of each surface, a stack of loose boxes and a 60 m sniper lane.
namespace MossgateFPS {

void BuildArmouryAndFiringRange();

}  // namespace MossgateFPS
