/*
 * Passes the monster cards and GameManager's monster count to UnlockCards once at start; without a
 * GameManager they stay as built.
 */
#include "games/miningmerge/CardMonster.h"

#include "games/miningmerge/CardUnlock.h"
#include "games/miningmerge/GameManager.h"

namespace Digfuse {

void CardMonster::OnStart() {
    if (GameManager::instance == nullptr) return;
    UnlockCards(list_monster_cards, GameManager::instance->get_count_active_monster());
}

}  // namespace Digfuse
