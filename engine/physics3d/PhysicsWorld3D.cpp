/*
 * Keeps the run's single Bullet world in step with the engine's bodies, colliders, joints and
 * character capsules. Components register themselves in lists, and SyncAll later pushes their
 * transforms and settings into Bullet in a fixed order. Step syncs, prepares the bodies,
 * simulates, then writes dynamic poses back to the transforms and lets the capsules follow. Bullet
 * asks ShouldCollide about candidate pairs through the dispatcher, so changing a filter also has
 * to drop the pairs Bullet has already cached. The registered pointers are not owned, so a
 * component must be removed before it dies.
 */
#include "engine/physics3d/PhysicsWorld3D.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/CharacterCapsule.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactTracker3D.h"
#include "engine/physics3d/Joint.h"

namespace engine {
namespace {

std::unique_ptr<PhysicsWorld3D>& Instance() {
    static std::unique_ptr<PhysicsWorld3D> instance;
    return instance;
}

// Sorting the two ids makes the key independent of argument order: ids 7 and 3 give (3, 7) either
// way round.
std::pair<std::int64_t, std::int64_t> PairKey(const Collider* a, const Collider* b) {
    const std::int64_t x = a->GetInstanceID();
    const std::int64_t y = b->GetInstanceID();
    return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
}

// Counts the ancestors: a root is 0, its child 1, its grandchild 2. WriteBack sorts by this.
int Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p != nullptr; p = p->parent()) ++depth;
    return depth;
}

// Friction mixes as the geometric mean and bounce as the larger side, as in the 2D module.
btScalar CombineFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // For example 0.4 against 0.9 gives sqrt(0.36) = 0.6, and a side with zero friction makes the
    // whole contact frictionless.
    return std::sqrt(a->getFriction() * b->getFriction());
}
btScalar CombineBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

// The layer a collision object collides by: its collider's object, or the body's object.
int LayerOf(const btCollisionObject* object) {
    const auto* component = static_cast<const Component*>(object->getUserPointer());
    // An object with no component behind it is filtered as layer 0.
    if (component == nullptr) return 0;
    return component->sceneObject()->layer;
}

}  // namespace

class PhysicsWorld3D::Dispatcher : public btCollisionDispatcher {
  public:
    Dispatcher(btCollisionConfiguration* configuration, const PhysicsWorld3D* owner)
        : btCollisionDispatcher(configuration), owner_(owner) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Bullet's own test runs first, so the owner's filter can only turn down more pairs, never
        // bring back one Bullet rejected.
        return btCollisionDispatcher::needsCollision(a, b) && owner_->ShouldCollide(a, b);
    }

  private:
    const PhysicsWorld3D* owner_;
};

// Each Bullet part keeps raw pointers to the ones built before it. The members are declared in
// this same order, so destruction runs backwards and the world goes before the parts it uses.
PhysicsWorld3D::PhysicsWorld3D() {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(configuration_.get(), this);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(ToBt(gravity_));
    contacts_ = std::make_unique<ContactTracker3D>();
    // These two hooks are globals of Bullet, not settings of this world. The functions hold no
    // state, so they may stay set after a Reset.
    gCalculateCombinedFrictionCallback = &CombineFriction;
    gCalculateCombinedRestitutionCallback = &CombineBounce;
}

// Defined here because the header only forward declares ContactTracker3D, and its unique_ptr needs
// the full type to delete it.
PhysicsWorld3D::~PhysicsWorld3D() = default;

// Builds the world on first use and registers Reset for it. After a Reset the next call starts
// again with default gravity, layers and filters.
PhysicsWorld3D& PhysicsWorld3D::Get() {
    auto& instance = Instance();
    if (!instance) {
        instance.reset(new PhysicsWorld3D());
        Statics::Register(&Instance(), [] { PhysicsWorld3D::Reset(); });
    }
    return *instance;
}

bool PhysicsWorld3D::Exists() {
    return Instance() != nullptr;
}

void PhysicsWorld3D::Reset() {
    auto& instance = Instance();
    if (!instance) return;
    // Joints go first: a Bullet constraint refers to its rigid bodies, so it must be gone before
    // they are destroyed below.
    for (Joint* joint : instance->joints_) {
        joint->Drop();
        joint->registered_ = false;
    }
    instance->joints_.clear();
    // Components that outlive the run (none should) lose their Bullet objects before the world goes.
    for (Collider* collider : instance->colliders_) {
        collider->Detach();
        collider->DestroyObject();
        collider->shape_.reset();
        collider->registered_ = false;
    }
    for (Body3D* body : instance->bodies_) body->DestroyBody();
    instance->capsules_.clear();
    instance->contacts_->Clear();
    instance.reset();
}

// The Bullet body is made at once but only queued; it enters the world at the next SyncAll.
// Marking attachments dirty makes every collider check again which body it belongs to.
void PhysicsWorld3D::AddBody(Body3D* body) {
    bodies_.push_back(body);
    body->CreateBody();
    pending_.push_back(body);
    MarkAttachmentsDirty();
}

void PhysicsWorld3D::RemoveBody(Body3D* body) {
    // A body removed before the next sync must leave the queue too, or EnterPending would follow a
    // dangling pointer.
    std::erase(pending_, body);
    body->DestroyBody();
    std::erase(bodies_, body);
    MarkAttachmentsDirty();
}

void PhysicsWorld3D::AddCollider(Collider* collider) {
    colliders_.push_back(collider);
    collider->registered_ = true;
    collider->attachmentDirty_ = true;
}

void PhysicsWorld3D::AddJoint(Joint* joint) {
    if (std::find(joints_.begin(), joints_.end(), joint) == joints_.end()) joints_.push_back(joint);
}

void PhysicsWorld3D::RemoveJoint(Joint* joint) {
    joint->Drop();
    std::erase(joints_, joint);
}

// Tests both the bodies the constraint was made with and those the joint names now, since the two
// can differ. The joints stay registered, so SyncAll goes on syncing them.
void PhysicsWorld3D::DropJointsOf(const Body3D* body) {
    for (Joint* joint : joints_)
        if (joint->madeOwn_.get() == body || joint->madeConnected_.get() == body ||
            joint->OwnBody() == body || joint->connected_.get() == body)
            joint->Drop();
}

void PhysicsWorld3D::AddCapsule(CharacterCapsule* capsule) {
    if (std::find(capsules_.begin(), capsules_.end(), capsule) == capsules_.end())
        capsules_.push_back(capsule);
}

void PhysicsWorld3D::RemoveCapsule(CharacterCapsule* capsule) {
    std::erase(capsules_, capsule);
}

// Leaves the ignored pairs alone; ForgetCollider clears those.
void PhysicsWorld3D::RemoveCollider(Collider* collider) {
    collider->Detach();
    collider->DestroyObject();
    collider->registered_ = false;
    std::erase(colliders_, collider);
}

void PhysicsWorld3D::EnterPending() {
    if (pending_.empty()) return;
    std::sort(pending_.begin(), pending_.end(),
              [](const Body3D* a, const Body3D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    for (Body3D* body : pending_) {
        // Skips bodies whose Bullet body is gone and those already in, so none is added to the
        // world twice.
        if (body->body_ == nullptr || body->inWorld_) continue;
        world_->addRigidBody(body->body_.get());
        body->inWorld_ = true;
    }
    pending_.clear();
}

void PhysicsWorld3D::SyncAll() {
    if (attachmentsDirty_) {
        // Cleared before the syncs below, so a mark made while they run is kept for the next call.
        attachmentsDirty_ = false;
        for (Collider* collider : colliders_) collider->attachmentDirty_ = true;
    }
    // The order matters: bodies take their poses before colliders sync against them, and joints
    // come last, once the pending bodies are in the world.
    for (Body3D* body : bodies_) body->SyncFromTransform();
    for (Collider* collider : colliders_) collider->Sync();
    EnterPending();
    for (Joint* joint : joints_) joint->Sync();
}

void PhysicsWorld3D::Step(float step) {
    SyncAll();
    for (Body3D* body : bodies_) body->PrepareStep(step);
    // With zero substeps Bullet advances by exactly the given time in one go, such as a single
    // 0.02 s step for 0.02, with no leftover time carried over and no interpolated poses.
    world_->stepSimulation(step, 0, step);
    for (Body3D* body : bodies_) body->FinishStep();
    WriteBack();
    for (CharacterCapsule* capsule : capsules_) capsule->Carry();
}

// Only dynamic bodies in the world are written back; the others take their pose from the
// transform. The sort is skipped when every body is a root, and being stable it keeps the list
// order among equal depths.
void PhysicsWorld3D::WriteBack() {
    order_.clear();
    bool nested = false;
    for (Body3D* body : bodies_) {
        if (!body->inWorld_ || body->type_ != BodyType::Dynamic) continue;
        const int depth = Depth(body->transform());
        nested = nested || depth > 0;
        order_.emplace_back(depth, body);
    }
    // Parents first: a child's world pose is only right once its parent has moved.
    if (nested)
        std::stable_sort(order_.begin(), order_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    written_.clear();
    for (const auto& [depth, body] : order_)
        if (body->WriteToTransform()) written_.push_back(body);
    // Stamps are taken in a second pass, after all transforms are written, so that the next sync
    // does not mistake the step's own writes for moves made from outside.
    for (Body3D* body : written_) {
        body->CaptureStamp();
        for (Collider* collider : body->colliders_) {
            collider->FollowBody();
            collider->RefreshStamp();
        }
    }
}

void PhysicsWorld3D::Refilter(btCollisionObject* object) {
    // An object without a broadphase handle is not in the world and has no pairs to drop.
    if (object == nullptr || object->getBroadphaseHandle() == nullptr) return;
    world_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(),
                                                                            dispatcher_.get());
    // Bullet skips pairs in which both objects sleep, so the object is woken to have its pairs
    // decided again. Passing true wakes static and kinematic objects as well.
    object->activate(true);
}

void PhysicsWorld3D::RefilterAll() {
    btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) Refilter(objects[i]);
}

void PhysicsWorld3D::SetGravity(const Vector3& value) {
    gravity_ = value;
    world_->setGravity(ToBt(value));
    for (Body3D* body : bodies_) {
        body->ApplyFlags();
        // Bullet hands new gravity only to awake bodies, and a sleeping one would stay at rest, so
        // dynamic bodies are woken.
        if (body->type_ == BodyType::Dynamic && body->body_) body->body_->activate(true);
    }
}

// The user index decides which type the user pointer is cast to, so the two must be set together.
// The child index matters only for bodies; a lone collider ignores it.
Collider* PhysicsWorld3D::ColliderOf(const btCollisionObject* object, int child) {
    if (object == nullptr) return nullptr;
    const auto kind = static_cast<ObjectKind>(object->getUserIndex());
    if (kind == ObjectKind::Collider) return static_cast<Collider*>(object->getUserPointer());
    if (kind == ObjectKind::Body) return static_cast<Body3D*>(object->getUserPointer())->PartAt(child);
    return nullptr;
}

Body3D* PhysicsWorld3D::BodyOf(const btCollisionObject* object) {
    if (object == nullptr) return nullptr;
    const auto kind = static_cast<ObjectKind>(object->getUserIndex());
    if (kind == ObjectKind::Body) return static_cast<Body3D*>(object->getUserPointer());
    if (kind == ObjectKind::Collider) return static_cast<Collider*>(object->getUserPointer())->attached_;
    return nullptr;
}

// Unlike the lookups above, this needs a non-null object.
bool PhysicsWorld3D::HasParts(const btCollisionObject* object) {
    return static_cast<ObjectKind>(object->getUserIndex()) == ObjectKind::Body &&
           static_cast<const Body3D*>(object->getUserPointer())->compound_ != nullptr;
}

Body3D* PhysicsWorld3D::AttachedOf(const Collider* collider) {
    return collider->attached_;
}

bool PhysicsWorld3D::Contains(const Collider* collider, const btVector3& point) {
    return collider->Contains(point);
}

bool PhysicsWorld3D::LayersCollide(int layer1, int layer2) const {
    return layers_.Collide(layer1, layer2);
}

bool PhysicsWorld3D::PairIgnored(const Collider* a, const Collider* b) const {
    return !ignoredPairs_.empty() && ignoredPairs_.contains(PairKey(a, b));
}

bool PhysicsWorld3D::ShouldCollide(const btCollisionObject* a, const btCollisionObject* b) const {
    // Two bodies with nothing set against their meeting: the common case of the step.
    if (!filtersSet_ && static_cast<ObjectKind>(a->getUserIndex()) == ObjectKind::Body &&
        static_cast<ObjectKind>(b->getUserIndex()) == ObjectKind::Body)
        return a != b;
    const Body3D* bodyA = BodyOf(a);
    // The null test keeps two colliders without a body from counting as parts of the same one.
    if (bodyA != nullptr && bodyA == BodyOf(b)) return false;
    if (!LayersCollide(LayerOf(a), LayerOf(b))) return false;
    if (ignoredPairs_.empty()) return true;
    // Objects made of several parts meet unless every pair of their parts is ignored.
    const auto partsOf = [](const btCollisionObject* o, std::vector<const Collider*>& out) {
        if (static_cast<ObjectKind>(o->getUserIndex()) == ObjectKind::Body) {
            for (const Collider* c : static_cast<const Body3D*>(o->getUserPointer())->parts_)
                out.push_back(c);
        } else if (const Collider* c = ColliderOf(o, -1)) {
            out.push_back(c);
        }
    };
    std::vector<const Collider*> partsA;
    std::vector<const Collider*> partsB;
    partsOf(a, partsA);
    partsOf(b, partsB);
    // Ignored pairs name colliders, so an object with no parts cannot be in one and still meets.
    if (partsA.empty() || partsB.empty()) return true;
    // With parts 1 and 2 against part 5, ignoring only (1, 5) still lets the objects meet through
    // (2, 5); they part once both pairs are ignored.
    for (const Collider* x : partsA)
        for (const Collider* y : partsB)
            if (!PairIgnored(x, y)) return true;
    return false;
}

void PhysicsWorld3D::SetIgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    // Never cleared again, even when the pair is restored, so ShouldCollide takes its full path
    // for the rest of this world's life.
    filtersSet_ = true;
    if (ignore)
        ignoredPairs_.insert(PairKey(a, b));
    else
        ignoredPairs_.erase(PairKey(a, b));
    // A collider can be in Bullet as its own object or as part of its body, so whichever exists is
    // refiltered.
    for (const Collider* c : {a, b}) {
        if (c->object_) Refilter(c->object_.get());
        if (c->attached_ && c->attached_->body_) Refilter(c->attached_->body_.get());
    }
}

// Removes every pair naming the collider on either side, without refiltering anything.
void PhysicsWorld3D::ForgetCollider(const Collider* collider) {
    const std::int64_t id = collider->GetInstanceID();
    std::erase_if(ignoredPairs_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

void PhysicsWorld3D::SetIgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    filtersSet_ = true;
    layers_.SetIgnored(layer1, layer2, ignore);
    // A layer can hold any number of objects, so all of them are refiltered, which also wakes
    // them.
    RefilterAll();
}

}  // namespace engine
