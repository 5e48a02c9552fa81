/*
 * Turns the physics library's begin and end reports into enter, stay and exit callbacks per pair
 * of colliders. BeginContact and EndContact only edit the list of touching contacts that pairs_
 * holds for a pair. Dispatch, run after the step, compares that list with what the previous
 * dispatch saw, builds the events, and then sends them through delivery_ to the components. The
 * contacts belong to the library, so a pointer has to leave the list when its end is reported.
 */
#include "engine/physics2d/ContactTracker2D.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"

namespace engine {
namespace {

// The fixture's user data holds the collider's address. The const_cast is there because
// GetUserData has no const overload; the fixture is not changed.
Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Linear velocity of the body's centre of mass; spin does not count towards it.
Vector2 VelocityOf(const b2Fixture* fixture) {
    const b2Vec2 v = fixture->GetBody()->GetLinearVelocity();
    return {v.x, v.y};
}

enum class Phase { Enter, Stay, Exit };

// Whether any component on the collider's object has a stay hook of its own (or has not yet shown that
// it has none). Resting contacts that nobody listens to then cost no stay event.
bool ListensToStay(const Collider2D* collider, bool trigger) {
    const SceneObject* object = collider->sceneObject();
    if (object == nullptr) return false;
    for (const auto& component : object->components())
        if (trigger ? component->listensToOverlapStay2D() : component->listensToContactStay2D()) return true;
    return false;
}

}  // namespace

// One callback round for a pair, built before any callback runs. For triggers forA and forB stay
// empty, as those hooks take only the other collider.
struct ContactTracker2D::Event {
    Phase phase;
    bool trigger;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    // What each side receives for a collision.
    Collision2D forA;
    Collision2D forB;
};

// Defined here and not in the header because the events_ vector needs the complete Event type.
ContactTracker2D::ContactTracker2D() = default;
ContactTracker2D::~ContactTracker2D() = default;

// Gives the same key for both argument orders: ids 7 and 3 make (3, 7) either way. The library may
// report the two fixtures in either order, so BeginContact and EndContact rely on this to find one
// pair.
std::pair<std::int64_t, std::int64_t> ContactTracker2D::KeyOf(const Collider2D* x, const Collider2D* y) {
    const std::int64_t a = x->GetInstanceID();
    const std::int64_t b = y->GetInstanceID();
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

void ContactTracker2D::BeginContact(b2Contact* contact) {
    Collider2D* x = ColliderOf(contact->GetFixtureA());
    Collider2D* y = ColliderOf(contact->GetFixtureB());
    if (x == nullptr || y == nullptr) return;
    auto [it, inserted] = pairs_.try_emplace(KeyOf(x, y));
    Pair& pair = it->second;
    const bool xIsOlder = x->GetInstanceID() < y->GetInstanceID();
    if (inserted) {
        pair.a = xIsOlder ? x : y;
        pair.b = xIsOlder ? y : x;
    }
    // A collider can own several fixtures, so one pair can hold several contacts; it counts as
    // touching until the last one is gone.
    pair.touching.push_back(contact);
    const Vector2 vx = VelocityOf(contact->GetFixtureA());
    const Vector2 vy = VelocityOf(contact->GetFixtureB());
    // Must be b relative to a, whichever fixture came first. With a moving at (1, 0) and b at (-2,
    // 0) the result is (-3, 0).
    pair.enterVelocity = xIsOlder ? vy - vx : vx - vy;
}

void ContactTracker2D::EndContact(b2Contact* contact) {
    const Collider2D* x = ColliderOf(contact->GetFixtureA());
    const Collider2D* y = ColliderOf(contact->GetFixtureB());
    if (x == nullptr || y == nullptr) return;
    const auto it = pairs_.find(KeyOf(x, y));
    if (it == pairs_.end()) return;
    // The pair stays in the map even when its list is now empty: Dispatch still needs wasTouching
    // to raise the exit, and a rebuilt shape may touch again before then.
    std::erase(it->second.touching, contact);
}

// Forgets the pairs without raising exits for them.
void ContactTracker2D::Clear() {
    pairs_.clear();
    delivery_.Clear();
}

void ContactTracker2D::NoteDeactivated(const SceneObject* object) {
    delivery_.NoteDeactivated(object);
}

// A collider without a Body2D is static, hence zero.
Vector2 ContactTracker2D::BodyVelocity(const Collider2D* collider) {
    const Body2D* body = collider->attached_;
    return body != nullptr ? body->velocity() : Vector2::zero;
}

// The collision as `own` sees it, from the touching contacts of the pair.
Collision2D ContactTracker2D::Describe(Collider2D* own, Collider2D* other,
                                       const std::vector<b2Contact*>& touching,
                                       const Vector2& relativeVelocity) {
    Collision2D c;
    c.collider = other;
    c.otherCollider = own;
    c.body = other->attached_;
    c.otherBody = own->attached_;
    c.sceneObject = c.body != nullptr ? c.body->sceneObject() : other->sceneObject();
    c.transform = c.sceneObject->transform();
    c.relativeVelocity = relativeVelocity;
    for (const b2Contact* contact : touching) {
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        const b2Manifold* manifold = contact->GetManifold();
        // The library's normal points from fixture A to B; the receiver's points from the other side to it.
        const float sign = ColliderOf(contact->GetFixtureA()) == own ? -1.0f : 1.0f;
        for (int i = 0; i < manifold->pointCount; ++i) {
            ContactPoint2D point;
            point.point = {world.points[i].x, world.points[i].y};
            // If own is fixture A and the library's normal is (0, 1), own gets (0, -1) and the
            // other side gets (0, 1).
            point.normal = {sign * world.normal.x, sign * world.normal.y};
            point.separation = world.separations[i];
            point.normalImpulse = manifold->points[i].normalImpulse;
            point.tangentImpulse = manifold->points[i].tangentImpulse;
            point.collider = other;
            point.otherCollider = own;
            c.contacts.push_back(point);
        }
    }
    return c;
}

void ContactTracker2D::Dispatch() {
    // The event list keeps its storage from step to step.
    std::vector<Event> events;
    events.swap(events_);
    events.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        Collider2D* a = pair.a.get();
        Collider2D* b = pair.b.get();
        if (a == nullptr || b == nullptr) {
            it = pairs_.erase(it);
            continue;
        }
        const bool now = !pair.touching.empty();
        const bool trigger = a->isTrigger() || b->isTrigger();
        // A flipped trigger flag breaks the continuity although the shapes still touch, so both
        // the exit and the enter below are added.
        const bool continues = now && pair.wasTouching && trigger == pair.wasTrigger;
        auto add = [&](Phase phase, bool isTrigger) {
            Event event{phase, isTrigger, a, b, {}, {}};
            if (!isTrigger) {
                const std::vector<b2Contact*> none;
                // An exit carries no points, even when the pair still touches because only the
                // trigger flag changed.
                const std::vector<b2Contact*>& touching = phase == Phase::Exit ? none : pair.touching;
                const Vector2 relative =
                    phase == Phase::Enter ? pair.enterVelocity : BodyVelocity(b) - BodyVelocity(a);
                event.forA = Describe(a, b, touching, relative);
                // The same motion seen from the other side: (-3, 0) for a becomes (3, 0) for b.
                event.forB = Describe(b, a, touching, -relative);
            }
            events.push_back(std::move(event));
        };
        if (pair.wasTouching && !continues) add(Phase::Exit, pair.wasTrigger);
        if (now && (!continues || ListensToStay(a, trigger) || ListensToStay(b, trigger)))
            add(continues ? Phase::Stay : Phase::Enter, trigger);
        // Recorded even when no stay event was added, or the next dispatch would take a resting
        // contact for a new one.
        pair.wasTouching = now;
        pair.wasTrigger = trigger;
        if (now)
            ++it;
        else
            it = pairs_.erase(it);
    }

    // Callbacks start only after the loop over pairs_ has finished, since they may change shapes
    // and so add or end contacts, which edits the map.
    delivery_.BeginDispatch();
    for (const Event& event : events) Deliver(event);
    delivery_.EndDispatch();
    events.clear();
    events_.swap(events);
}

// Hands each side its own view of the event: forA goes with a, forB with b.
void ContactTracker2D::Deliver(const Event& event) {
    delivery_.Deliver(event.a, event.b, event.forA, event.forB,
                      [&event](Component* component, Collider2D* other, const Collision2D& collision) {
                          if (event.trigger) {
                              if (event.phase == Phase::Enter) component->OnOverlapBegin2D(other);
                              if (event.phase == Phase::Stay) component->OnOverlapStay2D(other);
                              if (event.phase == Phase::Exit) component->OnOverlapEnd2D(other);
                          } else {
                              if (event.phase == Phase::Enter) component->OnContactBegin2D(collision);
                              if (event.phase == Phase::Stay) component->OnContactStay2D(collision);
                              if (event.phase == Phase::Exit) component->OnContactEnd2D(collision);
                          }
                      });
}

}  // namespace engine
