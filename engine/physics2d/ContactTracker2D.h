#pragma once
// Contact bookkeeping between colliders. The physics library reports shape contacts as they begin and
// end during a step (and when shapes are rebuilt or removed between steps); this keeps, per collider
// pair, the contacts that touch now. After each step, each pair's state is compared with the state at
// the previous dispatch, which gives enter, stay or exit, so that a shape rebuilt between steps (a new
// size, a teleport of a static collider) reads as an ongoing contact and not as exit plus enter.
//
// Dispatch order: pairs in ascending order of (older collider, newer collider) by creation; per pair,
// the older collider's object first, then the newer one's; on each object every component in add order.
// A pair whose trigger flag changed gets the exit of the old kind, then the enter of the new kind.
// An object deactivated or destroyed earlier in a dispatch gets nothing more in it, and neither does a
// collider destroyed earlier in it. A collider that leaves the world (disabled, its object deactivated,
// its body no longer simulated) ends its contacts: the partners get exits at the next dispatch; when the
// collider itself was destroyed by then, those exits are dropped (there is no collider to hand over).
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/ContactDelivery.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

class b2Contact;

namespace engine {

class Collider2D;
class Component;
class SceneObject;
struct Collision2D;

class ContactTracker2D : public b2ContactListener {
  public:
    ContactTracker2D();
    ~ContactTracker2D() override;
    ContactTracker2D(const ContactTracker2D&) = delete;
    ContactTracker2D& operator=(const ContactTracker2D&) = delete;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void Dispatch();
    void Clear();
    // Called when a collider or body on `object` leaves the world during a dispatch.
    void NoteDeactivated(const SceneObject* object);

  private:
    struct Pair {
        // The older (lower id) collider and the newer.
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        std::vector<b2Contact*> touching;
        // State seen by the previous dispatch.
        bool wasTouching = false;
        bool wasTrigger = false;
        // Velocity of b relative to a when the newest contact began (before the solver).
        Vector2 enterVelocity;
    };
    struct Event;

    static Vector2 BodyVelocity(const Collider2D* collider);
    static Collision2D Describe(Collider2D* own, Collider2D* other, const std::vector<b2Contact*>& touching,
                                const Vector2& relativeVelocity);
    static std::pair<std::int64_t, std::int64_t> KeyOf(const Collider2D* x, const Collider2D* y);
    void Deliver(const Event& event);

    std::map<std::pair<std::int64_t, std::int64_t>, Pair> pairs_;
    ContactDelivery delivery_;
    // Events of the current dispatch, kept between steps to spare allocations.
    std::vector<Event> events_;
};

}  // namespace engine
