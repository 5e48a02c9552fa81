/*
 * Holds one live manager in a shared slot and counts down the coins of its stage. OnCreate claims
 * the slot, counts the coins under the topmost ancestor and hides the key; each TakeCoin call
 * lowers the count, and the last one shows the key.
 */
#include "games/platformer/platforms/CoinManager.h"

#include "engine/core/Statics.h"
#include "games/platformer/platforms/CoinController.h"
#include "games/platformer/sound/AudioManager.h"
#include "games/platformer/stage/KeyController.h"

namespace Tandemtrek {
namespace {

engine::Ref<CoinManager>& Current() {
    static engine::Ref<CoinManager> current;
    [[maybe_unused]] static const bool registered =
        engine::Statics::Register(&current, [] { current.reset(); });
    return current;
}

// A destroy request may sit on an ancestor instead of the component's own object, so the whole
// parent chain is checked.
bool BeingRemoved(const engine::Component* component) {
    for (const engine::Transform* t = component->transform(); t != nullptr; t = t->parent())
        if (t->sceneObject()->IsDestroyRequested()) return true;
    return false;
}

}  // namespace

CoinManager* CoinManager::Instance() {
    return Current().get();
}

engine::Transform* CoinManager::Stage() const {
    engine::Transform* top = transform();
    while (top->parent() != nullptr) top = top->parent();
    return top;
}

void CoinManager::OnCreate() {
    CoinManager* live = Current().get();
    // A manager whose stage is being removed doesn't block the new one; otherwise a replayed stage
    // would lose its manager.
    if (live != nullptr && live != this && !BeingRemoved(live)) {
        engine::Log::Warning("CoinManager: a second one in " + sceneObject()->name + " is removed");
        engine::Destroy(sceneObject());
        return;
    }
    Current() = this;
    engine::Transform* stage = Stage();
    remainingCoins =
        static_cast<std::int32_t>(stage->sceneObject()->GetComponentsInChildren<CoinController>(true).size());
    // With no coins nothing would ever show the key again, so it's left as it is.
    if (remainingCoins <= 0) return;
    for (KeyController* candidate : stage->sceneObject()->GetComponentsInChildren<KeyController>(false)) {
        key = candidate->sceneObject();
        candidate->sceneObject()->SetActive(false);
        break;
    }
}

void CoinManager::OnDestroyed() {
    // A newer manager may already hold the slot, and it must stay there.
    if (Current().get() == this) Current().reset();
}

void CoinManager::TakeCoin() {
    // With 3 coins, before is 3, 2, then 1, and only the 1 shows the key.
    const std::int32_t before = remainingCoins--;
    if (before != 1) return;
    if (engine::SceneObject* shown = key.get()) shown->SetActive(true);
    PlaySound("Spawn Key");
}

}  // namespace Tandemtrek
