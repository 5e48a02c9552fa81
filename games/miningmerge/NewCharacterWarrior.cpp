/*
 * Logs the unlock counter, then switches on the entry two below it: 15 gives entry 13.
 */
#include "games/miningmerge/NewCharacterWarrior.h"

#include "games/miningmerge/GameManager.h"

namespace Digfuse {

void NewCharacterWarrior::show_unlock_warrior() {
    if (GameManager::instance == nullptr) return;
    const int counter = GameManager::instance->get_count_active_warrior();
    engine::Log::Info(std::to_string(counter));
    const int index = counter - 2;
    // The negative test must come first, since the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= list_warriors.size()) return;
    if (engine::SceneObject* entry = list_warriors[static_cast<std::size_t>(index)].get())
        entry->SetActive(true);
}

}  // namespace Digfuse
