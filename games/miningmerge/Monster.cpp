/*
 * Carries a digger from the board into the fight and through its hits. OnStart finds both sides,
 * which PlayGame and decrease_health then use to leave out collisions and to report a death. Each
 * hit fixes its coins, lowers the health and bar, removes a dead unit from its side, and pays
 * last.
 */
#include "games/miningmerge/Monster.h"

#include "engine/physics3d/Physics3D.h"
#include "games/miningmerge/CoinLabel.h"
#include "games/miningmerge/Enemies.h"
#include "games/miningmerge/GameController.h"
#include "games/miningmerge/Players.h"

namespace Digfuse {

void Monster::OnStart() {
    damage = health;
    // The starting health becomes the full bar, so 120 health reduced to 60 fills it to 0.5.
    max_health = health;
    Players_script = engine::Ref<Players>(engine::FindFirst<Players>());
    if (Players* side = Players_script.get()) players = engine::Ref<engine::SceneObject>(side->sceneObject());
    enemies_script = engine::Ref<Enemies>(engine::FindFirst<Enemies>());
    game_controller_script = engine::Ref<GameController>(engine::FindFirst<GameController>());
}

void Monster::PlayGame() {
    if (const Players* side = Players_script.get())
        side->IgnoreLivingShovels(GetComponent<engine::Collider>());
    if (auto* body = GetComponent<engine::Body3D>()) body->SetIsKinematic(false);
    if (engine::SceneObject* canvas = canvas_parrent.get()) canvas->SetActive(true);
}

void Monster::decrease_health(int nbr) {
    // Coins follow the size of the hit, not the health left: a hit of 50 on 10 health still pays
    // 50.
    hit_coin = HitCoin(nbr);
    health -= nbr;
    engine::Image* bar = bar_field.get();
    if (bar != nullptr)
        bar->fillAmount = max_health > 0 ? static_cast<float>(health) / static_cast<float>(max_health) : 0.0f;
    if (health <= 0) {
        active = false;
        if (bar != nullptr) {
            bar->fillAmount = 0.0f;
            bar->sceneObject()->SetActive(false);
        }
        if (is_enemy) {
            if (Enemies* side = enemies_script.get()) side->remove_from_active_monsters(this);
        } else if (Players* side = Players_script.get()) {
            side->remove_from_active_monsters(this);
        }
        sceneObject()->SetActive(false);
    }
    // Reached on a fatal hit too, so the last blow also pays.
    instantiate_text_coin(transform(), text_pref);
}

void Monster::instantiate_text_coin(engine::Transform* enemy, const engine::Template& pref) {
    CoinLabel::Pay(enemy, pref, hit_coin, false);
}

}  // namespace Digfuse
