#include "kits/shooter/save/SaveData.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"

namespace MGInventory {

void SaveData::ClearScenePersistence() {
    for (const std::string& name : engine::Scenes::SceneNames()) {
        bool removed = true;
        for (const char* suffix : {"_persistenceItems", "_persistenceLoot"}) {
            const auto path = engine::DataFolder::File(name + suffix);
            // A missing file counts as removed; only a file that stays is a failure.
            if (path.empty() || !engine::AtomicFile::Delete(path)) removed = false;
        }
        if (!removed)
            engine::Log::Warning("Attemp to clear persistence for scene " + name +
                                 " is failed. Probably, scene persistent data not exist");
    }
    engine::Log::Info("Persistence for all levels in build was removed");
}

}  // namespace MGInventory
