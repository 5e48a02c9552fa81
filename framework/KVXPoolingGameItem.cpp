/*
 * Runs an item's delayed return: DestroyAfter sets the waiting flag and starts a routine that
 * later hands the item to the pool. The same flag lets DestroyIfNeed return the item ahead of
 * time.
 */
#include "framework/KVXPoolingGameItem.h"

#include "framework/KVXPoolingGameManager.h"

void KVXPoolingGameItem::DestroyAfter(float after) {
    if (!sceneObject()->activeInHierarchy()) {
        engine::Log::Warning("KVXPoolingGameItem.DestroyAfter: " + sceneObject()->name +
                             " is inactive; nothing is scheduled.");
        return;
    }
    StopAllRoutines();
    isWaitingForDestroy = true;
    StartRoutine(EnumDestroyAfter(after));
}

engine::Routine KVXPoolingGameItem::EnumDestroyAfter(float after) {
    co_await engine::Wait::Seconds(after);
    if (KVXPoolingGameManager* pool = KVXPoolingGameManager::Instance()) {
        pool->DestroyObject(this, true);
        co_return;
    }
    // The pool went first (its scene is closing): nothing can take the item back.
    engine::Destroy(sceneObject());
}

void KVXPoolingGameItem::DestroyIfNeed() {
    // Both flags are needed, because isWaitingForDestroy stays set after a return and is cleared
    // only when the pool hands the item out again.
    if (!isUsing || !isWaitingForDestroy) return;
    if (KVXPoolingGameManager* pool = KVXPoolingGameManager::Instance()) pool->ReturnItem(this);
}

void KVXPoolingGameItem::DestroyAllChildIfNeed() {
    // Returning an item reparents it, so the items are collected before any is touched.
    std::vector<engine::Ref<KVXPoolingGameItem>> items;
    for (KVXPoolingGameItem* item : sceneObject()->GetComponentsInChildren<KVXPoolingGameItem>())
        items.emplace_back(item);
    for (const auto& ref : items)
        if (KVXPoolingGameItem* item = ref.get()) item->DestroyIfNeed();
}
