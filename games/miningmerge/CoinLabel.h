#pragma once
// CoinLabel: pays a hit's coins: a floating "N$" label from a template over the unit for a second, the
// coins added to the level's earnings and to the balance.
#include "engine/core/Engine.h"

namespace Digfuse::CoinLabel {

// With `scatter`, the label's x within the unit is drawn in [-1, 1) so that labels of quick hits part.
void Pay(engine::Transform* unit, const engine::Template& pref, int coins, bool scatter);

}  // namespace Digfuse::CoinLabel
