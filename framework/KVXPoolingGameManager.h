#pragma once
// The object pool: hands out instances of object templates and takes them back for reuse instead of
// destroying them. Free instances wait per template, oldest first, inactive under the pool's object.
// One pool per scene; it is not kept across scene loads, so it and its free items go with their
// scene.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "app/KVXMono.h"
#include "framework/KVXPoolingGameItem.h"

class KVXPoolingGameManager : public KVXMono {
  public:
    // The pool in service, or null (a destroyed pool counts as none).
    static KVXPoolingGameManager* Instance();

    // Free items per template key written as decimal text, oldest first. A list is made the first
    // time an item of its template is returned and is never removed.
    std::unordered_map<std::string, std::list<engine::Ref<KVXPoolingGameItem>>> CategoryList;
    // Every free item, by instance id.
    std::unordered_map<std::int64_t, engine::Ref<KVXPoolingGameItem>> hashSet;

    // An instance of `original` under `parent` with its local placement reset, active: the oldest
    // free one, or a new one when none waits.
    engine::SceneObject* GenerateObject(const engine::Template& original, engine::Transform* parent);
    // The same at a world position and rotation (new and reused instances alike).
    engine::SceneObject* GenerateObject(const engine::Template& original, const engine::Vector3& pos,
                                        const engine::Quaternion& rot, engine::Transform* parent);

    // Returns a pooled object (with its waiting pooled descendants); destroys any other object.
    void DestroyObject(engine::SceneObject* object);
    // Returns the waiting pooled items on the item's object and its active descendants when
    // `allChild`, then the item itself unless it is already free.
    void DestroyObject(KVXPoolingGameItem* item, bool allChild = true);
    // The item's delayed return (an object the pool did not make is destroyed after the delay).
    void DestroyObject(engine::SceneObject* object, float after);

    // Puts one item back: at the end of its template's free list, inactive, under the pool. An
    // item that is already free is left as it is.
    void ReturnItem(KVXPoolingGameItem* item);

    void OnCreate() override;
    std::string TypeName() const override { return "KVXPoolingGameManager"; }

  private:
    static std::string KeyText(int key) { return std::to_string(key); }
    KVXPoolingGameItem* TakeFree(int key);
    KVXPoolingGameItem* Acquire(const engine::Template& original, engine::Transform* parent,
                                const engine::Vector3& pos, const engine::Quaternion& rot);
};
