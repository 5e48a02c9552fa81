#pragma once
// The one 3D physics world of a run (internal to the module): the Bullet world, the bodies and colliders
// in enable order, the settings behind Physics3D's statics, transform sync and the step.
//
// Sync, before every step and every query: bodies waiting to enter the world enter in creation order
// (Bullet's results depend on the order, so a replay of the same scene is bit-identical); bodies whose
// transform (or a parent) moved are teleported there (kinematic ones are carried there through the next
// step); colliders whose attachment, transform chain or fields changed are rebuilt. After the step,
// dynamic bodies write their position and rotation to their transforms, parents before children.
//
// Filtering: two collision objects meet when their layers collide in the layer matrix, they are not an
// ignored pair and they are not parts of one body. Trigger objects never meet in the step; their
// overlaps are tested pair by pair after it.
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/LayerMatrix.h"
#include "engine/core/Vector3.h"

namespace engine {

class Body3D;
class CharacterCapsule;
class Collider;
class ContactTracker3D;
class Joint;
class Component;

// What a Bullet collision object's user index says its user pointer is.
enum class ObjectKind { None = 0, Body = 1, Collider = 2 };

class PhysicsWorld3D {
  public:
    static PhysicsWorld3D& Get();
    static bool Exists();
    // Drops the world and every setting (a fresh app run).
    static void Reset();
    ~PhysicsWorld3D();

    btDiscreteDynamicsWorld& world() { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }
    ContactTracker3D& contacts() { return *contacts_; }

    void AddBody(Body3D* body);
    void RemoveBody(Body3D* body);
    void AddCollider(Collider* collider);
    void AddJoint(Joint* joint);
    void RemoveJoint(Joint* joint);
    // Drops the constraints of every joint on or to `body` (it leaves the world).
    void DropJointsOf(const Body3D* body);
    void AddCapsule(CharacterCapsule* capsule);
    void RemoveCapsule(CharacterCapsule* capsule);
    void RemoveCollider(Collider* collider);
    void MarkAttachmentsDirty() { attachmentsDirty_ = true; }
    const std::vector<Collider*>& colliders() const { return colliders_; }
    const std::vector<Body3D*>& bodies() const { return bodies_; }

    void SyncAll();
    void Step(float step);
    // Drops the pairs of an object so that the filter decides them again at the next step.
    void Refilter(btCollisionObject* object);
    void RefilterAll();

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& value);

    // The collider of one of a collision object's child shapes (`child` is the index Bullet reports).
    static Collider* ColliderOf(const btCollisionObject* object, int child);
    // The body a collision object belongs to (the object's own body, or a collider's attached body).
    static Body3D* BodyOf(const btCollisionObject* object);
    // True for a body with several child shapes (Bullet then reports the child shape of each contact).
    static bool HasParts(const btCollisionObject* object);
    // A collider's body and whether it contains a point, as of the last sync.
    static Body3D* AttachedOf(const Collider* collider);
    static bool Contains(const Collider* collider, const btVector3& point);
    bool ShouldCollide(const btCollisionObject* a, const btCollisionObject* b) const;
    bool LayersCollide(int layer1, int layer2) const;
    bool PairIgnored(const Collider* a, const Collider* b) const;
    void SetIgnoreCollision(const Collider* a, const Collider* b, bool ignore);
    void ForgetCollider(const Collider* collider);
    void SetIgnoreLayerCollision(int layer1, int layer2, bool ignore);

    bool queriesHitTriggers = true;

  private:
    class Dispatcher;
    PhysicsWorld3D();
    void EnterPending();
    void WriteBack();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<ContactTracker3D> contacts_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::vector<Body3D*> bodies_;
    // Bodies created since the last sync, waiting to enter the world.
    std::vector<Body3D*> pending_;
    std::vector<Collider*> colliders_;
    // Character capsules, carried by what they stand on after each step.
    std::vector<CharacterCapsule*> capsules_;
    std::vector<Joint*> joints_;
    bool attachmentsDirty_ = false;
    // Pairs of collider ids (lower first) that never collide.
    std::set<std::pair<std::int64_t, std::int64_t>> ignoredPairs_;
    LayerMatrix layers_;
    // Some pair or pair of layers was ever set apart (until then only bodies' own parts are).
    bool filtersSet_ = false;
    // Scratch for the write-back, kept between steps.
    std::vector<std::pair<int, Body3D*>> order_;
    std::vector<Body3D*> written_;
};

}  // namespace engine
