/*
 * Turns Bullet's contacts into begin, stay and end callbacks on components. Gather clears the
 * touching state in the pair map and fills it again through Touch, from the contact manifolds
 * first and the triggers after. Dispatch compares that state with what the previous dispatch left,
 * queues events, and hands them to the delivery object once the map has been walked. The map
 * carries the state from step to step, so Gather has to run after each step and before Dispatch,
 * which only reads what it left.
 */
#include "engine/physics3d/ContactTracker3D.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace engine {
namespace {

// Points farther apart than this are kept by Bullet for the next steps but do not touch.
constexpr float kTouchDistance = 0.001f;

// Whether any component on the collider's object has a stay hook of its own (or has not yet shown that
// it has none). Resting contacts that nobody listens to then cost no stay event and no points.
bool ListensToStay(const Collider* collider, bool trigger) {
    const SceneObject* object = collider->sceneObject();
    if (object == nullptr) return false;
    for (const auto& component : object->components())
        if (trigger ? component->listensToOverlapStay() : component->listensToContactStay()) return true;
    return false;
}

// Gathers the objects whose broadphase boxes overlap a given box. Bullet stores the collision
// object as the proxy's client pointer, which is what the cast relies on. Overlapping boxes do not
// mean touching shapes, so the results still need an exact test.
class BoxCandidates : public btBroadphaseAabbCallback {
  public:
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*> found;
};

// Collects the child shapes of `other` that touch the trigger.
class TouchingParts : public btCollisionWorld::ContactResultCallback {
  public:
    explicit TouchingParts(const btCollisionObject* other) : other_(other) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        if (point.getDistance() > kTouchDistance) return 0;
        // Bullet may pass the two objects in either order, so the side is picked by comparing
        // objects. The wrapper's index then names the child shape when `other_` is a compound.
        const btCollisionObjectWrapper* wrap = wrap0->getCollisionObject() == other_ ? wrap0 : wrap1;
        Collider* collider = PhysicsWorld3D::ColliderOf(other_, wrap->m_index);
        // Several points can fall on one part; the search keeps a single entry for it.
        if (collider != nullptr && std::find(parts.begin(), parts.end(), collider) == parts.end())
            parts.push_back(collider);
        return 0;
    }
    std::vector<Collider*> parts;

  private:
    const btCollisionObject* other_;
};

}  // namespace

// Finds or makes the entry for two colliders, given in either order: ids 7 and 3 give the key (3,
// 7) both ways. The first call for a pair in a gather sets its kind and decides whether it is
// wanted; later calls in that gather return it unchanged.
ContactTracker3D::Pair& ContactTracker3D::Touch(Collider* x, Collider* y, bool trigger) {
    const bool xOlder = x->GetInstanceID() < y->GetInstanceID();
    Collider* older = xOlder ? x : y;
    Collider* newer = xOlder ? y : x;
    // An existing entry is left as it is, so the state from the previous dispatch survives for the
    // comparison.
    auto [it, inserted] = pairs_.try_emplace(Key(older->GetInstanceID(), newer->GetInstanceID()));
    Pair& pair = it->second;
    if (inserted) {
        pair.a = older;
        pair.b = newer;
    }
    if (!pair.touching) {
        pair.points.clear();
        pair.touching = true;
        pair.trigger = trigger;
        // A pair that touched before with the other trigger flag does not continue. It counts as a
        // new begin and is therefore wanted whether or not anyone listens to stays.
        const bool continues = pair.wasTouching && pair.wasTrigger == trigger;
        pair.wanted = !continues || ListensToStay(older, trigger) || ListensToStay(newer, trigger);
    }
    return pair;
}

void ContactTracker3D::Gather() {
    // Entries are reset rather than erased: a pair that touches no more is still needed by
    // Dispatch, which owes it an end event.
    for (auto& [key, pair] : pairs_) {
        pair.touching = false;
        pair.points.clear();
    }
    btCollisionDispatcher& dispatcher = PhysicsWorld3D::Get().dispatcher();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) GatherManifold(dispatcher.getManifoldByIndexInternal(i));
    GatherTriggers();
    // A collider without a body counts as standing still.
    const auto velocityOf = [](const Collider* collider) {
        return collider->attached_ != nullptr ? collider->attached_->velocity() : Vector3::zero;
    };
    for (auto& [key, pair] : pairs_) {
        // Trigger events carry no collision data and unwanted pairs give no event, so neither
        // needs a velocity. A pair that stopped touching keeps the last one worked out, which its
        // end event reports.
        if (!pair.touching || !pair.wanted || pair.trigger) continue;
        Collider* a = pair.a.get();
        Collider* b = pair.b.get();
        // Stored as the older collider sees it: the other side's velocity minus its own. Describe
        // negates it for the newer one.
        if (a != nullptr && b != nullptr) pair.relativeVelocity = velocityOf(b) - velocityOf(a);
    }
}

// Adds the touching points of one manifold to their pairs. With no compound involved the colliders
// are looked up once, at the first touching point; otherwise every touching point looks up its
// own, and one manifold may feed several pairs.
void ContactTracker3D::GatherManifold(const btPersistentManifold* manifold) {
    const btCollisionObject* body0 = manifold->getBody0();
    const btCollisionObject* body1 = manifold->getBody1();
    const int count = manifold->getNumContacts();
    // Objects of one shape give one pair for the whole manifold; compound bodies name the child shape per
    // point.
    const bool single = !PhysicsWorld3D::HasParts(body0) && !PhysicsWorld3D::HasParts(body1);
    Pair* pair = nullptr;
    Collider* x = nullptr;
    Collider* y = nullptr;
    for (int i = 0; i < count; ++i) {
        const btManifoldPoint& point = manifold->getContactPoint(i);
        if (point.getDistance() > kTouchDistance) continue;
        if (!single || pair == nullptr) {
            Collider* px = PhysicsWorld3D::ColliderOf(body0, point.m_index0);
            Collider* py = PhysicsWorld3D::ColliderOf(body1, point.m_index1);
            // Trigger pairs are left to GatherTriggers. Without compounds the answer is the same
            // for every point, so the whole manifold is done; with them, the next point may name
            // other parts.
            if (px == nullptr || py == nullptr || px == py || px->isTrigger() || py->isTrigger()) {
                if (single) return;
                continue;
            }
            // Touch is called again only when the parts differ from the last accepted point's. The
            // pointer stays good while Touch inserts more pairs, because an unordered_map does not
            // move its elements when it grows.
            if (pair == nullptr || px != x || py != y) pair = &Touch(px, py, false);
            x = px;
            y = py;
        }
        if (!pair->wanted) {
            if (single) return;
            continue;
        }
        // Bullet's normal lies on body 1 and points towards body 0.
        const float sign = pair->a.get() == x ? 1.0f : -1.0f;
        ContactPoint contact;
        // Halfway between the two surfaces' points, so neither side is favoured when the shapes
        // overlap or stand slightly apart.
        contact.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        // The stored normal must point towards `a`. If body 0's collider has id 9 and body 1's has
        // id 4, `a` is on body 1, so the sign is -1 and Bullet's normal is turned round.
        contact.normal = FromBt(point.m_normalWorldOnB) * sign;
        contact.separation = point.getDistance();
        contact.impulse = point.getAppliedImpulse();
        pair->points.push_back(contact);
    }
}

// Tests each trigger in two stages: the broadphase finds objects near its world box, then an exact
// shape test finds the parts that touch. Touch merges repeated finds into one pair.
void ContactTracker3D::GatherTriggers() {
    auto& physics = PhysicsWorld3D::Get();
    btCollisionWorld& world = physics.world();
    for (Collider* trigger : physics.colliders()) {
        if (!trigger->isTrigger() || trigger->object_ == nullptr) continue;
        const btCollisionObject* own = trigger->object_.get();
        btVector3 low;
        btVector3 high;
        own->getCollisionShape()->getAabb(own->getWorldTransform(), low, high);
        BoxCandidates candidates;
        world.getBroadphase()->aabbTest(low, high, candidates);
        for (const btCollisionObject* other : candidates.found) {
            // Objects flagged as having no contact response are skipped, as is the trigger itself;
            // the check on each part below also keeps two triggers from forming a pair.
            if (other == own || (other->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0)
                continue;
            if (!physics.ShouldCollide(own, other)) continue;
            TouchingParts touching(other);
            // Bullet's pair test takes non-const pointers, hence the casts.
            world.contactPairTest(const_cast<btCollisionObject*>(own), const_cast<btCollisionObject*>(other),
                                  touching);
            // Ignored pairs are checked per part, since one compound object can hold several
            // colliders and only some of them may be ignored.
            for (Collider* part : touching.parts)
                if (!physics.PairIgnored(trigger, part) && !part->isTrigger()) Touch(trigger, part, true);
        }
    }
}

void ContactTracker3D::Clear() {
    // Forgotten pairs give no end events; if they still touch at the next gather, they begin anew.
    pairs_.clear();
    events_.clear();
    delivery_.Clear();
}

void ContactTracker3D::NoteDeactivated(const SceneObject* object) {
    delivery_.NoteDeactivated(object);
}

// Builds the view one side gets of a pair. Both colliders must be alive, which Dispatch checks
// before it calls this.
Collision ContactTracker3D::Describe(const Pair& pair, bool forA, bool ending) {
    Collider* own = forA ? pair.a.get() : pair.b.get();
    Collider* other = forA ? pair.b.get() : pair.a.get();
    Collision c;
    c.collider = other;
    c.otherCollider = own;
    c.body = other->attached_;
    c.otherBody = own->attached_;
    c.sceneObject = c.body != nullptr ? c.body->sceneObject() : other->sceneObject();
    c.transform = c.sceneObject->transform();
    c.relativeVelocity = forA ? pair.relativeVelocity : -pair.relativeVelocity;
    if (ending) return c;
    c.contacts = pair.points;
    // Stored normals point towards `a`, so the copy made for `b` has them reversed; the pair's own
    // points stay as they are.
    if (!forA)
        for (ContactPoint& point : c.contacts) point.normal = -point.normal;
    return c;
}

// Works out each pair's event and updates its remembered state first, then delivers. No handler
// runs while the map is being walked, so a handler that causes another gather or dispatch cannot
// upset the loop.
void ContactTracker3D::Dispatch() {
    events_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        const bool now = pair.touching;
        const bool continues = now && pair.wasTouching && pair.trigger == pair.wasTrigger;
        // A pair that goes on unheard needs no look at its colliders: both are still in the world.
        if (continues && !pair.wanted) {
            // The remembered state already says touching and of this kind, so there is nothing to
            // update.
            ++it;
            continue;
        }
        // A reference gone null means a collider was destroyed; the pair is dropped with no event
        // for either side.
        if (pair.a.get() == nullptr || pair.b.get() == nullptr) {
            it = pairs_.erase(it);
            continue;
        }
        const auto add = [&](Phase phase, bool trigger) {
            // The event holds its own copies of the key, references and collision data, because
            // the pair may be erased or changed before delivery. For triggers both collision views
            // stay empty.
            Event event{it->first, phase, trigger, pair.a, pair.b, {}, {}};
            if (!trigger) {
                event.forA = Describe(pair, true, phase == Phase::End);
                event.forB = Describe(pair, false, phase == Phase::End);
            }
            events_.push_back(std::move(event));
        };
        // Both lines can fire for one pair: solid before and trigger now gives a solid end, then a
        // trigger begin.
        if (pair.wasTouching && !continues) add(Phase::End, pair.wasTrigger);
        if (now && pair.wanted) add(continues ? Phase::Stay : Phase::Begin, pair.trigger);
        pair.wasTouching = now;
        pair.wasTrigger = pair.trigger;
        if (now)
            ++it;
        else
            it = pairs_.erase(it);
    }
    delivery_.BeginDispatch();
    // Handlers may run another step (and so another dispatch); this one works on its own list.
    std::vector<Event> events;
    events.swap(events_);
    // A pair's end comes before its begin, so the sort keeps the order within a pair.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& l, const Event& r) { return l.key < r.key; });
    for (const Event& event : events) Deliver(event);
    delivery_.EndDispatch();
    // The event list keeps its storage from step to step.
    events.clear();
    events_.swap(events);
}

// Picks the hook by the event's kind and phase; the delivery object calls back with the component
// and its view. Overlap hooks get only the other collider.
void ContactTracker3D::Deliver(const Event& event) {
    delivery_.Deliver(event.a, event.b, event.forA, event.forB,
                      [&event](Component* component, Collider* other, const Collision& collision) {
                          if (event.trigger) {
                              if (event.phase == Phase::Begin) component->OnOverlapBegin(other);
                              if (event.phase == Phase::Stay) component->OnOverlapStay(other);
                              if (event.phase == Phase::End) component->OnOverlapEnd(other);
                          } else {
                              if (event.phase == Phase::Begin) component->OnContactBegin(collision);
                              if (event.phase == Phase::Stay) component->OnContactStay(collision);
                              if (event.phase == Phase::End) component->OnContactEnd(collision);
                          }
                      });
}

}  // namespace engine
