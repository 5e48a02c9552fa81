/*
 * Turns the first contact with an object tagged "Shovel" into the level's win, by playing the
 * opening animation and setting IsWin on UiManager.
 */
#include "games/miningmerge/Chest.h"

#include "engine/anim/Animator.h"
#include "games/miningmerge/UiManager.h"

namespace Digfuse {

void Chest::OnStart() {
    uiManager = engine::Ref<UiManager>(UiManager::instance);
}

void Chest::OnContactBegin(const engine::Collision& collision) {
    if (OneTime || collision.sceneObject == nullptr || collision.sceneObject->tag != "Shovel") return;
    Reward();
    OneTime = true;
}

void Chest::Reward() {
    if (auto* animator = sceneObject()->GetComponentInChildren<engine::Animator>())
        animator->Play("Activated");
    // Looked up again because UiManager may not have existed yet when OnStart ran.
    if (!uiManager) uiManager = engine::Ref<UiManager>(UiManager::instance);
    if (UiManager* ui = uiManager.get()) ui->IsWin = true;
}

}  // namespace Digfuse
