#pragma once
// Where the player's pools and effect instances live: under "GamePrefab" (the player rig's root),
// or at the scene's root in a scene without one.
#include <string>

namespace engine {
class Transform;
}

namespace MossgateFPS::Pools {

// A new empty object of that name under the rig's root.
engine::Transform* Container(const std::string& name);
// The rig's root, or none.
engine::Transform* Root();

}  // namespace MossgateFPS::Pools
