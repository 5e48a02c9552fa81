#pragma once
// Contact bookkeeping between 3D colliders (internal to the module). After each step the touching pairs
// are gathered afresh: solid pairs from Bullet's contact manifolds, trigger pairs from a shape test of
// every trigger against what its box overlaps. Each pair's state is compared with the state at the
// previous dispatch, which gives begin, stay or end.
//
// Dispatch order: pairs in ascending order of (older collider, newer collider) by creation; per pair,
// the older collider's object first, then the newer one's; on each object every component in add order.
// A pair whose trigger flag changed gets the end of the old kind, then the begin of the new kind. An
// object deactivated or destroyed earlier in a dispatch gets nothing more in it, and neither does a
// collider destroyed earlier in it. A collider that leaves the world ends its contacts: the partners get
// ends at the next dispatch; when the collider itself was destroyed by then, those ends are dropped.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ContactDelivery.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"

class btCollisionObject;
class btPersistentManifold;

namespace engine {

class Collider;
class Component;
class SceneObject;

class ContactTracker3D {
  public:
    // Reads the world's touching pairs after a step.
    void Gather();
    void Dispatch();
    void Clear();
    // Called when a collider or body on `object` leaves the world during a dispatch.
    void NoteDeactivated(const SceneObject* object);

  private:
    using Key = std::pair<std::int64_t, std::int64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::int64_t>()(key.first * 1000003 + key.second);
        }
    };
    struct Pair {
        // The older (lower id) collider and the newer.
        Ref<Collider> a;
        Ref<Collider> b;
        bool touching = false;
        bool trigger = false;
        // State seen by the previous dispatch.
        bool wasTouching = false;
        bool wasTrigger = false;
        // This step gives an event: it begins, or someone listens to its stay.
        bool wanted = true;
        // Contact points as the older collider sees them (normals point from b to a).
        std::vector<ContactPoint> points;
        Vector3 relativeVelocity;
    };
    enum class Phase { Begin, Stay, End };
    struct Event {
        Key key;
        Phase phase;
        bool trigger;
        Ref<Collider> a;
        Ref<Collider> b;
        Collision forA;
        Collision forB;
    };

    Pair& Touch(Collider* x, Collider* y, bool trigger);
    void GatherManifold(const btPersistentManifold* manifold);
    void GatherTriggers();
    static Collision Describe(const Pair& pair, bool forA, bool ending);
    void Deliver(const Event& event);

    // Pairs by key; events are put in key order before they are delivered.
    std::unordered_map<Key, Pair, KeyHash> pairs_;
    ContactDelivery delivery_;
    std::vector<Event> events_;
};

}  // namespace engine
