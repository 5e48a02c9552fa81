/*
 * Passes the warrior cards and GameManager's warrior count to UnlockCards once at start; without a
 * GameManager they stay as built.
 */
#include "games/miningmerge/CardWarrior.h"

#include "games/miningmerge/CardUnlock.h"
#include "games/miningmerge/GameManager.h"

namespace Digfuse {

void CardWarrior::OnStart() {
    if (GameManager::instance == nullptr) return;
    UnlockCards(list_warrior_cards, GameManager::instance->get_count_active_warrior());
}

}  // namespace Digfuse
