/*
 * Keeps returned instances in one free list per template and reuses them before making new ones.
 * Both GenerateObject overloads go through Acquire, which tries TakeFree first, then place the
 * object and activate it last. The DestroyObject overloads lead back to ReturnItem for pooled
 * objects and to the engine for others. An item's isUsing flag decides whether it can be returned,
 * so the flag, the free list and hashSet must change together.
 */
#include "framework/KVXPoolingGameManager.h"

#include <vector>

namespace {

engine::Ref<KVXPoolingGameManager>& InstanceRef() {
    static engine::Ref<KVXPoolingGameManager> instance;
    // A function-local static is initialised once, so the reset is registered on the first call
    // only.
    [[maybe_unused]] static const bool registered =
        engine::Statics::Register(&instance, [] { instance.reset(); });
    return instance;
}

}  // namespace

KVXPoolingGameManager* KVXPoolingGameManager::Instance() {
    KVXPoolingGameManager* pool = InstanceRef().get();
    // A pool whose destruction has been requested already counts as none, so callers take their
    // no-pool path and a new pool can register.
    return pool && !pool->IsDestroyRequested() ? pool : nullptr;
}

void KVXPoolingGameManager::OnCreate() {
    // The first live pool keeps its place; a second one destroys its own object and never becomes
    // the instance.
    KVXPoolingGameManager* current = Instance();
    if (current != nullptr && current != this) {
        engine::Destroy(sceneObject());
        return;
    }
    InstanceRef() = this;
}

KVXPoolingGameItem* KVXPoolingGameManager::TakeFree(int key) {
    const auto found = CategoryList.find(KeyText(key));
    if (found == CategoryList.end()) return nullptr;
    auto& list = found->second;
    // Entries are popped until a live one turns up, so dead references leave the list as they are
    // met.
    while (!list.empty()) {
        KVXPoolingGameItem* item = list.front().get();
        list.pop_front();
        // A free item destroyed by other code is skipped.
        if (item == nullptr || item->IsDestroyRequested() || item->sceneObject()->IsDestroyRequested())
            continue;
        hashSet.erase(item->GetInstanceID());
        item->isUsing = true;
        // The flag is still set after a delayed return; left on, the next DestroyObject on a
        // parent would take the item back while it is in use.
        item->isWaitingForDestroy = false;
        return item;
    }
    return nullptr;
}

KVXPoolingGameItem* KVXPoolingGameManager::Acquire(const engine::Template& original,
                                                   engine::Transform* parent, const engine::Vector3& pos,
                                                   const engine::Quaternion& rot) {
    const int key = static_cast<int>(original.id());
    if (KVXPoolingGameItem* reused = TakeFree(key)) {
        // Only the parent changes here: pos and rot serve new instances, and a reused item is
        // still inactive, so the caller must place and activate it.
        reused->transform()->SetParent(parent);
        return reused;
    }
    engine::SceneObject* object = engine::Instantiate(original, pos, rot, parent);
    if (object == nullptr) return nullptr;
    // The mark is added at run time, and its key is what later leads ReturnItem to the right free
    // list.
    auto* item = object->AddComponent<KVXPoolingGameItem>();
    item->key = key;
    item->isUsing = true;
    return item;
}

engine::SceneObject* KVXPoolingGameManager::GenerateObject(const engine::Template& original,
                                                           engine::Transform* parent) {
    if (!original.valid()) {
        engine::Log::Error("KVXPoolingGameManager.GenerateObject: no template given.");
        return nullptr;
    }
    KVXPoolingGameItem* item = Acquire(original, parent, engine::Vector3::zero, engine::Quaternion::identity);
    if (item == nullptr) return nullptr;
    engine::Transform* t = item->transform();
    // A reused item still carries the placement of its last use, so all three local values are
    // reset before it is shown.
    t->SetLocalScale(engine::Vector3::one);
    t->SetLocalPosition(engine::Vector3::zero);
    t->SetLocalRotation(engine::Quaternion::identity);
    item->sceneObject()->SetActive(true);
    return item->sceneObject();
}

engine::SceneObject* KVXPoolingGameManager::GenerateObject(const engine::Template& original,
                                                           const engine::Vector3& pos,
                                                           const engine::Quaternion& rot,
                                                           engine::Transform* parent) {
    if (!original.valid()) {
        engine::Log::Error("KVXPoolingGameManager.GenerateObject: no template given.");
        return nullptr;
    }
    KVXPoolingGameItem* item = Acquire(original, parent, pos, rot);
    if (item == nullptr) return nullptr;
    // A reused item is placed like a new one rather than left where it was returned.
    item->transform()->SetPositionAndRotation(pos, rot);
    item->sceneObject()->SetActive(true);
    return item->sceneObject();
}

void KVXPoolingGameManager::DestroyObject(engine::SceneObject* object) {
    if (object == nullptr) return;
    if (auto* item = object->GetComponent<KVXPoolingGameItem>()) {
        DestroyObject(item, true);
        return;
    }
    engine::Destroy(object);
}

void KVXPoolingGameManager::DestroyObject(KVXPoolingGameItem* item, bool allChild) {
    if (item == nullptr) return;
    if (allChild) {
        // ReturnItem moves objects in the hierarchy, so the matches are gathered first, as
        // references that read null if an item is destroyed meanwhile.
        std::vector<engine::Ref<KVXPoolingGameItem>> waiting;
        for (KVXPoolingGameItem* found : item->sceneObject()->GetComponentsInChildren<KVXPoolingGameItem>())
            if (found->isUsing && found->isWaitingForDestroy) waiting.emplace_back(found);
        for (const auto& ref : waiting)
            if (KVXPoolingGameItem* w = ref.get()) ReturnItem(w);
    }
    // After a delayed return the item was itself among the waiting ones and is free by now; this
    // check covers an item that was not waiting.
    if (item->isUsing) ReturnItem(item);
}

void KVXPoolingGameManager::DestroyObject(engine::SceneObject* object, float after) {
    if (object == nullptr) return;
    if (auto* item = object->GetComponent<KVXPoolingGameItem>()) {
        item->DestroyAfter(after);
        return;
    }
    engine::Destroy(object, after);
}

void KVXPoolingGameManager::ReturnItem(KVXPoolingGameItem* item) {
    // Stops a second return from listing the item twice, which would let two callers receive the
    // same instance.
    if (item == nullptr || !item->isUsing) return;
    CategoryList[KeyText(item->key)].emplace_back(item);
    hashSet[item->GetInstanceID()] = item;
    engine::Transform* t = item->transform();
    t->SetParent(nullptr);
    item->isUsing = false;
    item->sceneObject()->SetActive(false);
    t->SetParent(transform());
}
