/*
 * The manager's counter answers 15, so entry 13 is the one switched on, provided the list holds at
 * least fourteen; without a manager nothing happens.
 */
#include "games/miningmerge/NewCharacterMonster.h"

#include "games/miningmerge/GameManager.h"

namespace Digfuse {

void NewCharacterMonster::show_unlock_monster() {
    if (GameManager::instance == nullptr) return;
    const int index = GameManager::instance->get_count_active_monster() - 2;
    if (index < 0 || static_cast<std::size_t>(index) >= list_monsters.size()) return;
    if (engine::SceneObject* entry = list_monsters[static_cast<std::size_t>(index)].get())
        entry->SetActive(true);
}

}  // namespace Digfuse
