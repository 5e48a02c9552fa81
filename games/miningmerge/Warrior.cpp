/*
 * Runs an archer from its first shot to its death. Clip events call active_arrow to show the
 * displayed arrow and fight_arrow to pick a unit, store it in target and launch a pooled Weapon.
 * OnFrame reads target to keep the archer facing it while the game runs, and decrease_health takes
 * hits until the unit leaves its side's list. OnStart finds the scene objects these steps rely on.
 */
#include "games/miningmerge/Warrior.h"

#include "engine/anim/Tweens.h"
#include "games/miningmerge/Enemies.h"
#include "games/miningmerge/GameController.h"
#include "games/miningmerge/Players.h"
#include "games/miningmerge/SoundManager.h"
#include "games/miningmerge/Weapon.h"

namespace Digfuse {

void Warrior::OnStart() {
    anim = engine::Ref<engine::Animator>(sceneObject()->GetComponentInChildren<engine::Animator>(true));
    active = true;
    // The bar divides by this, so health has to hold its full value before OnStart runs.
    max_health = health;
    enemies_script = engine::Ref<Enemies>(engine::FindFirst<Enemies>());
    Players_script = engine::Ref<Players>(engine::FindFirst<Players>());
    game_controller_script = engine::Ref<GameController>(engine::FindFirst<GameController>());
}

void Warrior::OnFrame() {
    const engine::Transform* aim = target.get();
    const GameController* board = game_controller_script.get();
    if (aim == nullptr || board == nullptr || !board->game_run) return;
    // A player's archer turns its parent and is carried along; one without a parent turns itself,
    // as enemies do.
    engine::Transform* turner = is_enemy ? transform() : transform()->parent();
    if (turner == nullptr) turner = transform();
    // Taking the archer's own height keeps the turn level when the target stands higher or lower.
    const engine::Vector3 point(aim->position().x, transform()->position().y, aim->position().z);
    // The target may move, so the turn restarts each frame; killing the old tween keeps two from
    // steering at once.
    turn_.Kill();
    turn_ = engine::TweenLookAt(turner, point, kTurnSeconds, engine::AxisConstraint::Y);
}

// A hit of 30 on 100 leaves the bar at 0.7. At zero or below, the unit turns inactive, hides its
// bar and leaves its side's list. Weapon checks active before calling, so a dead unit takes no
// more arrow damage.
void Warrior::decrease_health(int nbr) {
    health -= nbr;
    engine::Image* bar = bar_field.get();
    if (bar != nullptr)
        bar->fillAmount = max_health > 0 ? static_cast<float>(health) / static_cast<float>(max_health) : 0.0f;
    if (health > 0) return;
    active = false;
    if (bar != nullptr) {
        bar->fillAmount = 0.0f;
        bar->sceneObject()->SetActive(false);
    }
    if (engine::SceneObject* canvas = canvas_parrent.get()) canvas->SetActive(false);
    if (is_enemy) {
        if (Enemies* side = enemies_script.get()) side->remove_from_active_warriors(this);
    } else {
        engine::Log::Info("warr remove");
        if (Players* side = Players_script.get()) side->remove_from_active_warriors(this);
    }
    animate_warrior("die");
}

void Warrior::animate_warrior(const std::string& name_anim) {
    // A clip already requested is not sent to the animator again.
    if (name_anim == current_anim) return;
    if (engine::Animator* animator = anim.get()) animator->Play(name_anim);
    current_anim = name_anim;
}

// Answers false until OnStart has found Players, so early clip events do nothing.
bool Warrior::FightStarted() const {
    const Players* side = Players_script.get();
    return side != nullptr && side->fightStarted();
}

void Warrior::active_arrow() {
    if (!FightStarted()) return;
    if (engine::SceneObject* shown = arrow_animation.get()) shown->SetActive(true);
}

void Warrior::fight_arrow() {
    if (!FightStarted()) return;
    if (SoundManager::instance != nullptr) SoundManager::instance->Play("arrow");
    Players* players = Players_script.get();
    Enemies* enemies = enemies_script.get();
    // The other side's living units: an enemy archer aims at the player's side and back.
    Monster* monster = is_enemy ? (players ? players->get_active_monster() : nullptr)
                                : (enemies ? enemies->get_active_monster() : nullptr);
    Warrior* warrior = nullptr;
    if (monster == nullptr)
        warrior = is_enemy ? (players ? players->get_active_warrior() : nullptr)
                           : (enemies ? enemies->get_active_warrior() : nullptr);
    if (monster == nullptr && warrior == nullptr) {
        engine::Log::Info("finish game, warrior -> player");
        // Only a player's archer sets off the win; an enemy archer with nobody left just stops.
        if (!is_enemy && players != nullptr) players->win_animation();
        return;
    }
    engine::SceneObject* enemy = nullptr;
    if (monster != nullptr) {
        target = engine::Ref<engine::Transform>(monster->transform());
        if (!is_enemy) engine::Log::Info(monster->sceneObject()->name);
        Monster* again = is_enemy ? players->get_active_monster() : enemies->get_active_monster();
        enemy = again->sceneObject();
    } else {
        target = engine::Ref<engine::Transform>(warrior->transform());
        Warrior* again = is_enemy ? players->get_active_warrior() : enemies->get_active_warrior();
        enemy = again->sceneObject();
    }
    // The displayed arrow vanishes as the pooled one takes flight, until active_arrow shows it
    // again.
    if (engine::SceneObject* shown = arrow_animation.get()) shown->SetActive(false);
    if (arrows.empty()) return;
    // The index and the pool are both public, so a value outside the pool falls back to the first
    // arrow.
    if (current_arrow_index < 0 || current_arrow_index >= static_cast<int>(arrows.size()))
        current_arrow_index = 0;
    engine::SceneObject* arrow = arrows[static_cast<std::size_t>(current_arrow_index)].get();
    if (arrow != nullptr) {
        arrow->SetActive(true);
        if (Weapon* weapon = arrow->GetComponent<Weapon>()) {
            // The arrow reads these fields in flight and on impact, so they are filled in before
            // start_follow makes it active.
            weapon->enemy = engine::Ref<engine::SceneObject>(enemy);
            weapon->damage = damage;
            if (!is_enemy) weapon->hit_coin = hit_coin;
            weapon->is_enemy = is_enemy;
            weapon->start_follow(target.get());
        }
    }
    // Three arrows go out as 0, 1, 2, 0; an empty slot also uses up its turn.
    current_arrow_index =
        current_arrow_index + 1 < static_cast<int>(arrows.size()) ? current_arrow_index + 1 : 0;
}

}  // namespace Digfuse
