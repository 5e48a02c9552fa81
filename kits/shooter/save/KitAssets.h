#pragma once
// The kit's own asset list for saving and loading: every item a scene can hold, the two soldiers
// ("Assaulter", an enemy of the player, and "Friend", who follows it) and the zombie.
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
}

namespace MGInventory {

class AssetsDatabase;

// Fills an `AssetsDatabase` on `on` with the kit's templates.
AssetsDatabase* AddKitAssets(engine::SceneObject* on);

}  // namespace MGInventory
