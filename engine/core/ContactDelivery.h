#pragma once
// Hands the contact and overlap events of a dispatch to the components of the two colliders' objects; the
// 2D and the 3D contact trackers deliver through one of these each.
//
// Per event the older collider's object comes first, then the newer one's; on each object every component
// in add order, from the list as it was when delivery to that object began (handlers may add or remove
// components). An object deactivated or destroyed earlier in a dispatch gets nothing more in it, and
// neither does a collider destroyed earlier in it.
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

class ContactDelivery {
  public:
    // Events are delivered between these two calls.
    void BeginDispatch() { dispatching_ = true; }
    void EndDispatch();
    // Forgets a dispatch cut short (the world was cleared).
    void Clear() { EndDispatch(); }
    // Called when a collider or body on `object` leaves the world during a dispatch.
    void NoteDeactivated(const SceneObject* object);

    // Delivers one event of the pair (a, b): `hook(component, other, collision)` runs for each component
    // that receives it, with the collider of the other side and the collision as the component's side
    // sees it (forA on a's object, forB on b's).
    template <class ColliderType, class CollisionType, class Hook>
    void Deliver(const Ref<ColliderType>& a, const Ref<ColliderType>& b, const CollisionType& forA,
                 const CollisionType& forB, const Hook& hook);

  private:
    bool Receives(const SceneObject* object) const;

    bool dispatching_ = false;
    // Objects that left the world or were destroyed during the current dispatch.
    std::unordered_set<std::int64_t> blocked_;
    // Components being delivered to, kept between calls to spare allocations.
    std::vector<Ref<Component>> targets_;
};

inline bool ContactDelivery::Receives(const SceneObject* object) const {
    if (object == nullptr || !object->activeInHierarchy() || blocked_.contains(object->GetInstanceID()))
        return false;
    for (const Transform* t = object->transform(); t != nullptr; t = t->parent())
        if (t->sceneObject()->IsDestroyRequested()) return false;
    return true;
}

template <class ColliderType, class CollisionType, class Hook>
void ContactDelivery::Deliver(const Ref<ColliderType>& a, const Ref<ColliderType>& b,
                              const CollisionType& forA, const CollisionType& forB, const Hook& hook) {
    for (int side = 0; side < 2; ++side) {
        const Ref<ColliderType>& ownRef = side == 0 ? a : b;
        const Ref<ColliderType>& otherRef = side == 0 ? b : a;
        ColliderType* own = ownRef.get();
        if (own == nullptr || own->IsDestroyRequested()) return;
        const Ref<SceneObject> object(own->sceneObject());
        if (!Receives(object.get())) {
            blocked_.insert(own->sceneObject()->GetInstanceID());
            continue;
        }
        const CollisionType& collision = side == 0 ? forA : forB;
        const std::size_t first = targets_.size();
        for (const auto& component : object->components()) targets_.emplace_back(component.get());
        const std::size_t last = targets_.size();
        for (std::size_t i = first; i < last; ++i) {
            const Ref<Component> target = targets_[i];
            SceneObject* receiver = object.get();
            ColliderType* other = otherRef.get();
            if (!Receives(receiver)) {
                if (receiver != nullptr) blocked_.insert(receiver->GetInstanceID());
                break;
            }
            if (other == nullptr || other->IsDestroyRequested() || ownRef.get() == nullptr) {
                targets_.resize(first);
                return;
            }
            Component* component = target.get();
            if (component == nullptr || component->IsDestroyRequested()) continue;
            hook(component, other, collision);
        }
        targets_.resize(first);
    }
}

}  // namespace engine
