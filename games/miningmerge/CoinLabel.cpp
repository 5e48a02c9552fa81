/*
 * Shows a hit's coins over the unit and books them with UiManager, as two independent steps.
 */
#include "games/miningmerge/CoinLabel.h"

#include "engine/core/Random.h"
#include "engine/render/WorldText.h"
#include "games/miningmerge/UiManager.h"

namespace Digfuse::CoinLabel {

void Pay(engine::Transform* unit, const engine::Template& pref, int coins, bool scatter) {
    engine::Log::Info("coins");
    if (unit != nullptr && pref) {
        engine::SceneObject* label = engine::Instantiate(pref, unit, false);
        engine::Transform* t = label->transform();
        // The unit may be turned when it is hit; this starts the label unrotated in the world.
        t->SetRotation(engine::Quaternion::identity);
        if (scatter) {
            // Only x is redrawn, so the height set in the template is kept.
            engine::Vector3 local = t->localPosition();
            local.x = engine::Random::Range(-1.0f, 1.0f);
            t->SetLocalPosition(local);
        }
        if (auto* text = label->GetComponentInChildren<engine::WorldText>(true))
            text->text = std::to_string(coins) + "$";
        engine::Destroy(label, 1.0f);
    }
    // Outside the label's condition, so the coins count even when there is no unit or template to
    // show them with.
    if (UiManager* ui = UiManager::instance) {
        ui->calcul_total_coin_in_level(coins);
        ui->increase_money(coins);
    }
}

}  // namespace Digfuse::CoinLabel
