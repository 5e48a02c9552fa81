/*
 * Keeps the enemy side's lists of live units, hands out one of them on request and decides the
 * win. Each removal ends in EndTest, which declares victory once both lists are empty while the
 * board is still running.
 */
#include "games/miningmerge/Enemies.h"

#include "games/miningmerge/GameController.h"
#include "games/miningmerge/Players.h"
#include "games/miningmerge/UiManager.h"
#include "games/miningmerge/UnitLists.h"

namespace Digfuse {

void Enemies::OnStart() {
    Players_script = engine::Ref<Players>(engine::FindFirst<Players>());
    game_controller_script = engine::Ref<GameController>(engine::FindFirst<GameController>());
}

Monster* Enemies::get_active_monster() const {
    return UnitLists::RandomOf(list_active_monsters);
}
Warrior* Enemies::get_active_warrior() const {
    return UnitLists::RandomOf(list_active_warriors);
}

void Enemies::remove_from_active_monsters(Monster* mons) {
    UnitLists::Remove(list_active_monsters, mons, false);
    EndTest();
}

void Enemies::remove_from_active_warriors(Warrior* war) {
    UnitLists::Remove(list_active_warriors, war, false);
    EndTest();
}

// Needs both lists empty and a running board. Looks the board up again if a removal comes before
// OnStart has found it.
void Enemies::EndTest() {
    if (!game_controller_script)
        game_controller_script = engine::Ref<GameController>(engine::FindFirst<GameController>());
    GameController* board = game_controller_script.get();
    if (!list_active_monsters.empty() || !list_active_warriors.empty() || board == nullptr ||
        !board->game_run)
        return;
    // Cleared first, so a later removal cannot declare the win twice.
    board->game_run = false;
    Players* side = Players_script.get();
    if (side != nullptr) side->stop_all_players();
    if (UiManager::instance != nullptr) UiManager::instance->show_win();
    if (side != nullptr) side->win_animation();
    engine::Log::Info("you win");
}

}  // namespace Digfuse
