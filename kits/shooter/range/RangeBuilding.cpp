/*
 * Lays a thin plot tagged "Terrain", its top at 0.04, and sets the material pile down at that
 * height.
 */
#include "kits/shooter/range/RangeBuilding.h"

#include "kits/shooter/building/BuildingSite.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS {

void BuildRangeBuilding() {
    SolidBlock("Build Plot", {-13, 0.02f, 2}, {7, 0.04f, 10}, engine::Color(0.4f, 0.52f, 0.28f), "Terrain");
    LayMaterialPile({-11, 0.04f, -1.5f}, 6, 4);
}

}  // namespace MossgateFPS
