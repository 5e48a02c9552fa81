#pragma once
// The materials buildings are made of, as items lying in the world (tag "Item"): planks and stones.
// Each pick-up is one entry of its own; entries of a kind stack up to 50 when merged.
#include "engine/core/Template.h"

namespace MossgateFPS::BuildingMaterials {

inline constexpr int kPlankId = 21;
inline constexpr int kStoneId = 22;

// A plank, two cells wide.
engine::Template PlankItem();
// A stone, one cell.
engine::Template StoneItem();

}  // namespace MossgateFPS::BuildingMaterials
