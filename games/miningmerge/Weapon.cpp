/*
 * Flies an arrow from launch to impact and readies it for the next shot. start_follow sets
 * is_active, OnFrame moves the arrow until it arrives or the game stops, and on_reached deals the
 * damage, pays the coins and resets it. The shooter must fill in enemy, damage and is_enemy
 * beforehand.
 */
#include "games/miningmerge/Weapon.h"

#include "games/miningmerge/CoinLabel.h"
#include "games/miningmerge/GameController.h"
#include "games/miningmerge/Monster.h"
#include "games/miningmerge/Warrior.h"

namespace Digfuse {

void Weapon::OnStart() {
    TakeFirstPosition();
}

void Weapon::TakeFirstPosition() {
    // OnStart and every launch come here, but only the first call counts: a later one could record
    // a point in mid-flight as home.
    if (started_) return;
    started_ = true;
    first_pos = transform()->position();
    game_controller_script = engine::Ref<GameController>(engine::FindFirst<GameController>());
}

bool Weapon::Running() const {
    const GameController* board = game_controller_script.get();
    return board != nullptr && board->game_run;
}

void Weapon::start_follow(engine::Transform*) {
    // A pooled arrow may be launched in the frame it is first shown, before its own first frame.
    TakeFirstPosition();
    engine::Log::Info("start follow");
    is_active = true;
}

void Weapon::OnFrame() {
    if (!is_active) return;
    const engine::SceneObject* to = enemy.get();
    if (to != nullptr) {
        const engine::Vector3 goal = to->transform()->position();
        const engine::Vector3 at = transform()->position();
        // A zero vector has no direction to look along, so an arrow already on its goal keeps its
        // rotation.
        if (goal != at) transform()->SetRotation(engine::Quaternion::LookRotation(goal - at));
        // MoveTowards stops at the goal instead of overshooting; a 0.02 s frame covers at most 0.7
        // units.
        transform()->SetPosition(engine::Vector3::MoveTowards(at, goal, kSpeed * engine::Time::deltaTime()));
    }
    if (!Running()) {
        is_active = false;
        sceneObject()->SetActive(false);
        return;
    }
    // A target that is gone also ends the flight: on_reached then finds nobody to hit and only
    // puts the arrow back.
    if (to == nullptr ||
        engine::Vector3::Distance(transform()->position(), to->transform()->position()) <= kReach)
        on_reached();
}

void Weapon::on_reached() {
    if (Running() && is_active) {
        engine::Log::Info("reached");
        if (engine::SceneObject* to = enemy.get()) {
            if (auto* monster = to->GetComponent<Monster>()) {
                if (monster->active) monster->decrease_health(damage);
                if (!is_enemy) instantiate_text_coin(monster->text_pref);
            } else if (auto* warrior = to->GetComponent<Warrior>()) {
                if (warrior->active) warrior->decrease_health(damage);
                if (!is_enemy) instantiate_text_coin(warrior->text_pref);
            }
        }
    }
    transform()->SetPosition(first_pos);
    sceneObject()->SetActive(false);
    is_active = false;
}

void Weapon::instantiate_text_coin(const engine::Template& pref) {
    engine::SceneObject* to = enemy.get();
    CoinLabel::Pay(to ? to->transform() : nullptr, pref, hit_coin, true);
}

}  // namespace Digfuse
