#pragma once
// The kit's buildings, made in code: a wall (2 planks), a campfire (1 plank, 1 stone) and a
// lookout tower (3 planks, 2 stones). Each object stands on its foot, the object's origin.
#include <vector>

#include "kits/shooter/building/BuildingScriptableObjects.h"

namespace MossgateFPS {

std::vector<BuildingScriptableObjects> KitBuildings();

}  // namespace MossgateFPS
