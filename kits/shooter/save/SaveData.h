#pragma once
// The kit's saved data: the full save of a scene and the level persistence that carries a scene's
// loose items and loot boxes across level changes, one file per kind and scene in the data folder.
// For now: forgetting every level's persistence.
#include "engine/core/Component.h"

namespace MGInventory {

class SaveData : public engine::Component {
  public:
    // Removes both persistence files of every scene in the scene table.
    static void ClearScenePersistence();
    std::string TypeName() const override { return "SaveData"; }
};

}  // namespace MGInventory
