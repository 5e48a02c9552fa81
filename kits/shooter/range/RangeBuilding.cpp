#include "kits/shooter/range/RangeBuilding.h"

#include "kits/shooter/building/BuildingSite.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS {

void BuildRangeBuilding() {
    SolidBlock("Build Plot", {9.5f, 0.02f, 5}, {7, 0.04f, 12}, engine::Color(0.4f, 0.52f, 0.28f), "Terrain");
    BuildBuildingSite({7.5f, 0.04f, 0});
}

}  // namespace MossgateFPS
