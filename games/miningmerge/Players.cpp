/*
 * Keeps the two lists of living units and ends the fight once both are empty. Units enter by the
 * add methods and are swapped in place by the change methods. The remove_from_active pair leads on
 * to EndTest, whereas the remove_from_list pair leaves the fight running even if it empties a
 * list. EndTest both requires and clears the board's game_run, so the end is reported once per
 * run.
 */
#include "games/miningmerge/Players.h"

#include "engine/physics3d/Physics3D.h"
#include "games/miningmerge/Enemies.h"
#include "games/miningmerge/GameController.h"
#include "games/miningmerge/UiManager.h"
#include "games/miningmerge/UnitLists.h"

namespace Digfuse {

void Players::OnStart() {
    enemies_script = engine::Ref<Enemies>(engine::FindFirst<Enemies>());
    game_controller_script = engine::Ref<GameController>(engine::FindFirst<GameController>());
}

GameController* Players::Board() {
    // Looked up again while the reference is empty, so a call that comes before OnStart can still
    // find the board; the answer may be null.
    if (!game_controller_script)
        game_controller_script = engine::Ref<GameController>(engine::FindFirst<GameController>());
    return game_controller_script.get();
}

void Players::choose_enemy_for_fight_start() {
    fightStarted_ = true;
    if (GameController* board = Board()) {
        for (const auto& entry : board->list_cadres)
            if (Cadre* slot = entry.get())
                if (auto* collider = slot->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    }
    // Works on a copy, since a PlayGame that led to a unit being removed would otherwise change
    // the list under the loop.
    const std::vector<engine::Ref<Monster>> living = list_active_monsters;
    for (const auto& entry : living)
        if (Monster* unit = entry.get()) unit->PlayGame();
}

Monster* Players::get_active_monster() const {
    return UnitLists::RandomOf(list_active_monsters);
}
Warrior* Players::get_active_warrior() const {
    return UnitLists::RandomOf(list_active_warriors);
}

void Players::remove_from_active_monsters(Monster* mons) {
    UnitLists::Remove(list_active_monsters, mons, false);
    EndTest();
}

void Players::remove_from_active_warriors(Warrior* war) {
    UnitLists::Remove(list_active_warriors, war, false);
    EndTest();
}

void Players::EndTest() {
    GameController* board = Board();
    // One surviving unit of either kind keeps the fight going: no diggers and one warrior left
    // returns here.
    if (!list_active_monsters.empty() || !list_active_warriors.empty() || board == nullptr ||
        !board->game_run)
        return;
    // Cleared before the panel is asked for, so another EndTest stops at the check above.
    board->game_run = false;
    stop_all_players();
    // show_lose itself picks the win or the lose panel.
    if (UiManager::instance != nullptr) UiManager::instance->show_lose();
    engine::Log::Info("you lose");
}

void Players::add_to_list_active_monster(Monster* mns) {
    list_active_monsters.emplace_back(mns);
}
void Players::add_to_list_active_warrior(Warrior* war) {
    list_active_warriors.emplace_back(war);
}
void Players::change_monster(Monster* mns_from, Monster* mns_to) {
    UnitLists::Change(list_active_monsters, mns_from, mns_to);
}
void Players::change_warrior(Warrior* war_from, Warrior* war_to) {
    UnitLists::Change(list_active_warriors, war_from, war_to);
}
void Players::remove_from_list_monster(Monster* mns) {
    UnitLists::Remove(list_active_monsters, mns, true);
}
void Players::remove_from_list_warrior(Warrior* war) {
    UnitLists::Remove(list_active_warriors, war, true);
}

void Players::IgnoreLivingShovels(engine::Collider* collider) const {
    if (collider == nullptr) return;
    for (const auto& entry : list_active_monsters) {
        const Monster* other = entry.get();
        engine::Collider* theirs = other ? other->GetComponent<engine::Collider>() : nullptr;
        if (theirs != nullptr) engine::Physics3D::IgnoreCollision(collider, theirs);
    }
}

void Players::stop_all_players() {
    // Diggers walk no navigation mesh here: an agent is switched off only where a unit has one.
    for (const auto& entry : list_active_monsters)
        if (Monster* unit = entry.get())
            if (engine::NavAgent* agent = unit->agent.get()) agent->SetEnabled(false);
}

void Players::win_animation() {
    for (const auto& entry : list_active_warriors)
        if (Warrior* unit = entry.get()) unit->animate_warrior("win");
}

}  // namespace Digfuse
