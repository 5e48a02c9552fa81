#pragma once
// The range's building ground: a plot of open ground west of the pad (the only ground in the range
// buildings may stand on) and a pile of planks and stones beside it.
namespace MossgateFPS {

void BuildRangeBuilding();

}  // namespace MossgateFPS
