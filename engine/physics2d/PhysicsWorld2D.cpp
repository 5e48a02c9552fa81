/*
 * Keeps the one Box2D world, created on first use, and runs it in step with the scene's
 * transforms. Step pulls transform changes into Box2D through SyncAll, lets the bodies prepare,
 * advances the world, lets the bodies finish, and then WriteBack carries the new poses out again.
 * Bodies and colliders are held as raw pointers, so they have to be removed before they are
 * destroyed. The class is also the world's contact filter: ShouldCollide reads the layer and pair
 * settings, and each change to these refilters the fixtures concerned and pairs them up again at
 * once.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {
namespace {

std::unique_ptr<PhysicsWorld2D>& Instance() {
    static std::unique_ptr<PhysicsWorld2D> instance;
    return instance;
}

// A fixture with zero user data yields null, which ShouldCollide takes as having no collider to
// filter by.
Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Puts the lower id first, so ids 7 and 3 give (3, 7) in either order, and insert, erase and
// lookup agree.
std::pair<std::int64_t, std::int64_t> PairKey(const Collider2D* a, const Collider2D* b) {
    const std::int64_t x = a->GetInstanceID();
    const std::int64_t y = b->GetInstanceID();
    return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
}

// Counts ancestors: 0 for a root, 2 for a child of a root's child.
int Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p != nullptr; p = p->parent()) ++depth;
    return depth;
}

class WakeCallback : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* fixture) override {
        b2Body* body = fixture->GetBody();
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
        // True keeps the query going; false would end it at the first fixture.
        return true;
    }
};

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() {
    world_ = std::make_unique<b2World>(b2Vec2(gravity_.x, gravity_.y));
    // Box2D keeps plain pointers to the listener and the filter. Both live in this object, so it
    // must not move while the world exists.
    world_->SetContactListener(&contacts_);
    world_->SetContactFilter(this);
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    auto& instance = Instance();
    if (!instance) {
        instance.reset(new PhysicsWorld2D());
        // Runs again for a world made after a Reset, because the test is on the instance and not
        // on a one-time flag.
        Statics::Register(&Instance(), [] { PhysicsWorld2D::Reset(); });
    }
    return *instance;
}

void PhysicsWorld2D::Reset() {
    auto& instance = Instance();
    if (!instance) return;
    // Components that outlive the run (none should) lose their handles instead of pointing into a freed
    // world.
    for (Body2D* body : instance->bodies_) {
        body->body_ = nullptr;
        body->colliders_.clear();
    }
    for (Collider2D* collider : instance->colliders_) {
        collider->fixtures_.clear();
        collider->pieces_.clear();
        collider->holder_ = nullptr;
        collider->attached_ = nullptr;
        collider->registered_ = false;
    }
    instance->contacts_.Clear();
    // Frees the Box2D bodies and fixtures with the world, so it comes after the handles to them
    // were cleared.
    instance.reset();
}

void PhysicsWorld2D::AddBody(Body2D* body) {
    bodies_.push_back(body);
    body->CreateBody();
    // A new body can change which body an existing collider belongs to.
    MarkAttachmentsDirty();
}

void PhysicsWorld2D::RemoveBody(Body2D* body) {
    body->DestroyBody();
    std::erase(bodies_, body);
    MarkAttachmentsDirty();
}

void PhysicsWorld2D::AddCollider(Collider2D* collider) {
    colliders_.push_back(collider);
    collider->registered_ = true;
    // Only marks the collider; the attachment is worked out at the next sync.
    collider->attachmentDirty_ = true;
}

// Unlike RemoveBody this marks no attachments dirty, since colliders attach to bodies and not to
// each other.
void PhysicsWorld2D::RemoveCollider(Collider2D* collider) {
    collider->DetachFromBody();
    collider->DestroyHolder();
    collider->registered_ = false;
    std::erase(colliders_, collider);
}

// Several body changes between two syncs cost one pass over the colliders, because they share a
// single flag.
void PhysicsWorld2D::PropagateAttachments() {
    if (!attachmentsDirty_) return;
    attachmentsDirty_ = false;
    for (Collider2D* collider : colliders_) collider->attachmentDirty_ = true;
}

void PhysicsWorld2D::SyncAll() {
    PropagateAttachments();
    // Bodies go first, so colliders are synced against bodies that already stand where their
    // transforms are.
    for (Body2D* body : bodies_) body->SyncFromTransform();
    for (Collider2D* collider : colliders_) collider->Sync();
}

void PhysicsWorld2D::Step(float step) {
    SyncAll();
    for (Body2D* body : bodies_) body->PrepareStep(step);
    world_->Step(step, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
    for (Body2D* body : bodies_) body->FinishStep();
    WriteBack();
}

void PhysicsWorld2D::WriteBack() {
    // Bodies at the top of the hierarchy are written and stamped at once; bodies under a parent wait
    // and go parents first, since a child's world pose is only right once its parent has moved.
    auto& nested = writeOrder_;
    nested.clear();
    for (Body2D* body : bodies_) {
        if (body->body_ == nullptr || body->type_ == BodyType2D::Static) continue;
        const int depth = Depth(body->transform());
        if (depth > 0) {
            nested.emplace_back(depth, body);
            continue;
        }
        // The stamp must follow the write, or the next sync would take the body's own write for an
        // outside move.
        if (body->WriteToTransform()) StampWritten(body);
    }
    if (nested.empty()) return;
    // Compares depth alone; being stable, it keeps enable order within a level. Depths 2, 1, 2
    // become 1, 2, 2 with the two deeper bodies in their old order.
    std::stable_sort(nested.begin(), nested.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto& written = written_;
    written.clear();
    for (const auto& [depth, body] : nested)
        if (body->WriteToTransform()) written.push_back(body);
    // Stamps record transform versions, so they are taken once no write of this pass can change
    // them any more.
    for (Body2D* body : written) StampWritten(body);
}

void PhysicsWorld2D::StampWritten(Body2D* body) {
    body->CaptureStamp();
    for (Collider2D* collider : body->colliders_) collider->RefreshStamp();
}

// Uses two passes because a teleport leaves two places to care about: the contact list still names
// bodies touched at the old place, while the box query finds those at the new one.
void PhysicsWorld2D::WakeAround(b2Body* body) {
    for (b2ContactEdge* edge = body->GetContactList(); edge != nullptr; edge = edge->next)
        edge->other->SetAwake(true);
    const b2Fixture* fixture = body->GetFixtureList();
    if (fixture == nullptr) return;
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    // The first piece replaces the zero box instead of joining it. Otherwise a piece from (10, 10)
    // to (11, 11) would stretch the query back to the world origin and wake everything between.
    bool first = true;
    for (; fixture != nullptr; fixture = fixture->GetNext()) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB piece;
            fixture->GetShape()->ComputeAABB(&piece, body->GetTransform(), child);
            if (first)
                box = piece;
            else
                box.Combine(piece);
            first = false;
        }
    }
    WakeCallback wake;
    world_->QueryAABB(&wake, box);
}

void PhysicsWorld2D::SetGravity(const Vector2& value) {
    gravity_ = value;
    world_->SetGravity(b2Vec2(value.x, value.y));
    // Sleeping bodies are not integrated and would ignore the new gravity until something else
    // woke them.
    for (b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
}

// Both tests must pass: the layers have to collide and the pair must not be ignored. A fixture
// without a collider skips both and collides.
bool PhysicsWorld2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = ColliderOf(fixtureA);
    const Collider2D* b = ColliderOf(fixtureB);
    if (a == nullptr || b == nullptr) return true;
    const int la = a->sceneObject()->layer;
    const int lb = b->sceneObject()->layer;
    if (!layers_.Collide(la, lb)) return false;
    return !ignoredPairs_.contains(PairKey(a, b));
}

void PhysicsWorld2D::SetIgnoreCollision(const Collider2D* a, const Collider2D* b, bool ignore) {
    if (ignore)
        ignoredPairs_.insert(PairKey(a, b));
    else
        ignoredPairs_.erase(PairKey(a, b));
    // Refiltering drops contacts the pair no longer allows and lets the broad phase find the pair again.
    for (b2Fixture* fixture : a->fixtures_) fixture->Refilter();
    for (b2Fixture* fixture : b->fixtures_) fixture->Refilter();
    FindNewContacts();
}

void PhysicsWorld2D::FindNewContacts() {
    // The world only offers its contact manager read-only; pairing now (and not at the end of the next
    // step) lets a restored pair touch in the very next step.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
}

// Removes pairs that name the id on either side. RemoveCollider does not call this, so ignored
// pairs outlast a collider being taken out and added again.
void PhysicsWorld2D::ForgetCollider(const Collider2D* collider) {
    const std::int64_t id = collider->GetInstanceID();
    std::erase_if(ignoredPairs_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

void PhysicsWorld2D::SetIgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    layers_.SetIgnored(layer1, layer2, ignore);
    // A layer setting can concern any collider, so all fixtures are refiltered, not just those of
    // one pair.
    RefilterAll();
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return layers_.Ignored(layer1, layer2);
}

void PhysicsWorld2D::RefilterAll() {
    for (Collider2D* collider : colliders_)
        for (b2Fixture* fixture : collider->fixtures_) fixture->Refilter();
    FindNewContacts();
}

}  // namespace engine
