#pragma once
// The one 2D physics world of a run (internal to the module): the Box2D world, the enabled bodies and
// colliders in enable order, the settings behind Physics2D's statics, transform sync and the step.
//
// Sync, before every step and every query: bodies whose transform (or a parent) moved are teleported
// there, keeping their velocity; colliders whose attachment, transform chain or fields changed are
// rebuilt; static colliders follow their transform. After the step, frozen axes are put back, and bodies
// that are not static write their position and z angle to their transforms, parents before children.
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/core/LayerMatrix.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/ContactTracker2D.h"

namespace engine {

class Collider2D;
class Body2D;

class PhysicsWorld2D : public b2ContactFilter {
  public:
    static PhysicsWorld2D& Get();
    // Drops the world and every setting (a fresh app run).
    static void Reset();

    b2World& world() { return *world_; }
    ContactTracker2D& contacts() { return contacts_; }

    void AddBody(Body2D* body);
    void RemoveBody(Body2D* body);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    // Every collider looks up its body again at the next sync.
    void MarkAttachmentsDirty() { attachmentsDirty_ = true; }

    // Applies a pending MarkAttachmentsDirty to every collider.
    void PropagateAttachments();
    void SyncAll();
    void Step(float step);
    // Wakes the dynamic bodies touching or overlapping `body` (after a teleport of a body that does not
    // move by itself: sleeping bodies would not notice it).
    void WakeAround(b2Body* body);

    Vector2 gravity() const { return gravity_; }
    void SetGravity(const Vector2& value);

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void SetIgnoreCollision(const Collider2D* a, const Collider2D* b, bool ignore);
    void ForgetCollider(const Collider2D* collider);
    void SetIgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Re-runs the collision filter on every shape (after a change of the layer matrix).
    void RefilterAll();
    // Pairs up shapes whose filtering changed, so that they meet in the next step.
    void FindNewContacts();

    bool queriesHitTriggers = true;
    bool queriesStartInColliders = false;

  private:
    // Takes the new poses of a body written back and of its colliders as the ones they were built in.
    static void StampWritten(Body2D* body);
    PhysicsWorld2D();
    void WriteBack();

    std::unique_ptr<b2World> world_;
    ContactTracker2D contacts_;
    Vector2 gravity_{0.0f, -9.81f};
    std::vector<Body2D*> bodies_;
    // Write-back buffers, kept between steps to spare allocations.
    std::vector<std::pair<int, Body2D*>> writeOrder_;
    std::vector<Body2D*> written_;
    std::vector<Collider2D*> colliders_;
    bool attachmentsDirty_ = false;
    // Pairs of collider ids (lower first) that never collide.
    std::set<std::pair<std::int64_t, std::int64_t>> ignoredPairs_;
    LayerMatrix layers_;
};

}  // namespace engine
