/*
 * Keeps a collider's Box2D fixtures in line with its settings, its transform and the body it
 * belongs to. Fixtures sit either on the nearest Body2D up the hierarchy or, without one, on a
 * static holder body the collider owns. Setters mark what changed; SyncWithBody updates the body's
 * pose and calls Sync, which returns early or hands over to Rebuild. Rebuild asks the subclass for
 * pieces and recreates fixtures only when those differ from pieces_. fixtures_ must be destroyed
 * while the body they sit on is still the current one.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Body2D.h"

namespace engine {
namespace {

const PhysicsMaterial2D& DefaultMaterial() {
    static const PhysicsMaterial2D material;
    return material;
}

// The shapes can be locals because Box2D's CreateFixture clones the shape it is given.
b2Fixture* CreateFixture(b2Body* body, const ShapePiece2D& piece, b2FixtureDef def) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    switch (piece.kind) {
        case ShapePiece2D::Kind::Circle:
            circle.m_p = piece.points[0];
            circle.m_radius = piece.radius;
            def.shape = &circle;
            break;
        case ShapePiece2D::Kind::Polygon:
            // Box2D requires at least 3 and at most b2_maxPolygonVertices points here.
            polygon.Set(piece.points.data(), static_cast<int32>(piece.points.size()));
            // Rounding is added on top of Box2D's usual skin; bounds() later takes off the skin
            // alone.
            polygon.m_radius = b2_polygonRadius + piece.radius;
            def.shape = &polygon;
            break;
        case ShapePiece2D::Kind::Edge:
            edge.SetTwoSided(piece.points[0], piece.points[1]);
            def.shape = &edge;
            break;
    }
    return body->CreateFixture(&def);
}

}  // namespace

Collider2D::~Collider2D() {
    if (registered_) PhysicsWorld2D::Get().RemoveCollider(this);
}

void Collider2D::OnEnabled() {
    // Registration comes first, since SyncWithBody does nothing for an unregistered collider.
    PhysicsWorld2D::Get().AddCollider(this);
    SyncWithBody();
}

void Collider2D::OnDisabled() {
    auto& world = PhysicsWorld2D::Get();
    if (!sceneObject()->activeInHierarchy()) world.contacts().NoteDeactivated(sceneObject());
    world.RemoveCollider(this);
}

void Collider2D::OnDestroyed() {
    PhysicsWorld2D::Get().ForgetCollider(this);
}

void Collider2D::SetOffset(const Vector2& value) {
    offset_ = value;
    GeometryChanged();
}

void Collider2D::SetIsTrigger(bool value) {
    isTrigger_ = value;
    // Live fixtures are switched in place; later ones take isTrigger_ from Rebuild.
    for (b2Fixture* fixture : fixtures_) fixture->SetSensor(value);
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D* material) {
    // Stores a copy, so later edits to the caller's material have no effect until it is set again.
    // Null returns to the default material.
    if (material != nullptr)
        material_ = *material;
    else
        material_.reset();
    ApplyFixtureFlags();
}

void Collider2D::GeometryChanged() {
    geometryDirty_ = true;
    // An unregistered collider just stays dirty; OnEnabled builds it.
    if (registered_) SyncWithBody();
}

b2Body* Collider2D::currentBody() const {
    return attached_ != nullptr ? attached_->body_ : holder_;
}

// Walks from this object to the root and takes the first Body2D that has a live b2Body. One
// without it, such as a disabled one, is passed over, so a body further up can still claim the
// collider.
Body2D* Collider2D::ResolveAttachment() const {
    for (const Transform* t = transform(); t != nullptr; t = t->parent())
        for (const auto& component : t->sceneObject()->components())
            if (auto* body = dynamic_cast<Body2D*>(component.get());
                body != nullptr && body->body_ != nullptr)
                return body;
    return nullptr;
}

Body2D* Collider2D::attachedBody() const {
    // Reports the body it would join, without attaching to it.
    if (!registered_) return ResolveAttachment();
    const_cast<Collider2D*>(this)->SyncWithBody();
    return attached_;
}

void Collider2D::SyncWithBody() {
    if (!registered_) return;
    PhysicsWorld2D::Get().PropagateAttachments();
    // The body takes in its own transform change before Sync places fixtures relative to it.
    if (Body2D* body = ResolveAttachment()) body->SyncFromTransform();
    Sync();
}

void Collider2D::Sync() {
    if (!registered_) return;
    // False before the first build and after a detach that left no holder, which forces a Rebuild
    // even if nothing else changed.
    const bool built = attached_ != nullptr || holder_ != nullptr;
    const bool moved = !stamp_.Matches(transform(), attached_ != nullptr ? attached_->transform() : nullptr);
    // A moved transform may also have a new parent, so the body is looked up again.
    Body2D* body = attachmentDirty_ || moved ? ResolveAttachment() : attached_;
    attachmentDirty_ = false;
    if (body == attached_ && built && !geometryDirty_ && !moved) {
        // A layer change alone needs new filtering, not new fixtures.
        if (filteredLayer_ != sceneObject()->layer) ApplyFixtureFlags();
        return;
    }
    Rebuild(body);
}

void Collider2D::Rebuild(Body2D* rb) {
    auto& world = PhysicsWorld2D::Get();
    if (rb != attached_) {
        DetachFromBody();
        // DetachFromBody asked for a new lookup, but rb already is its result.
        attachmentDirty_ = false;
        if (rb != nullptr) {
            // Must run while attached_ is still null: DestroyHolder then clears the holder's
            // fixtures too. Otherwise fixtures_ would keep pointers into a destroyed body.
            DestroyHolder();
            attached_ = rb;
            rb->colliders_.push_back(this);
        }
    }
    b2Body* body = nullptr;
    ShapeFrame2D frame;
    if (rb != nullptr) {
        body = rb->body_;
        frame = ShapeFrame2D::Between(transform(), rb->transform());
    } else {
        const Pose2D pose = WorldPose2D(transform());
        if (holder_ == nullptr) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = pose.position;
            def.angle = pose.angle;
            holder_ = world.world().CreateBody(&def);
        } else if (holder_->GetPosition() != pose.position || holder_->GetAngle() != pose.angle) {
            holder_->SetTransform(pose.position, pose.angle);
            world.WakeAround(holder_);
        }
        body = holder_;
        frame = ShapeFrame2D::Between(transform(), nullptr);
    }

    std::vector<ShapePiece2D> pieces;
    BuildPieces(frame, pieces);
    // Warns once per empty spell; the flag is cleared when fixtures are next built from a usable
    // shape.
    if (pieces.empty() && !warnedEmpty_) {
        warnedEmpty_ = true;
        Log::Warning(
            TypeName() + " on '" + sceneObject()->name +
            "' encloses no area; it takes no part in physics until its shape or scale changes.");
    }
    // DestroyFixtures also empties pieces_, so after a change of body any non-empty result counts
    // as different and is built.
    if (pieces != pieces_) {
        DestroyFixtures();
        b2FixtureDef def;
        // With density 1 Box2D's mass equals the area, which gives UpdateMass a distribution to
        // scale to the body's mass.
        def.density = 1.0f;
        def.isSensor = isTrigger_;
        const PhysicsMaterial2D& material = material_ ? *material_ : DefaultMaterial();
        def.friction = material.friction;
        def.restitution = material.bounciness;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        for (const ShapePiece2D& piece : pieces) fixtures_.push_back(CreateFixture(body, piece, def));
        pieces_ = std::move(pieces);
        filteredLayer_ = sceneObject()->layer;
        // Adding and removing fixtures made Box2D recompute the mass, so the body's own mass is
        // applied again, once for the whole set.
        if (rb != nullptr) rb->UpdateMass();
        if (!pieces_.empty()) warnedEmpty_ = false;
    } else if (filteredLayer_ != sceneObject()->layer) {
        ApplyFixtureFlags();
    }
    geometryDirty_ = false;
    RefreshStamp();
}

void Collider2D::RefreshStamp() {
    stamp_.Capture(transform(), attached_ != nullptr ? attached_->transform() : nullptr);
}

void Collider2D::ApplyFixtureFlags() {
    const PhysicsMaterial2D& material = material_ ? *material_ : DefaultMaterial();
    // Compared before the next line overwrites the remembered layer.
    const bool relayered = filteredLayer_ != sceneObject()->layer;
    filteredLayer_ = sceneObject()->layer;
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetSensor(isTrigger_);
        fixture->SetFriction(material.friction);
        fixture->SetRestitution(material.bounciness);
        // Makes Box2D run its contact filter again on the fixture's existing contacts and consider
        // new pairs.
        if (relayered) fixture->Refilter();
    }
    if (relayered && !fixtures_.empty()) PhysicsWorld2D::Get().FindNewContacts();
    b2Body* body = currentBody();
    if (body == nullptr) return;
    // Contacts keep the mixed values from when they began; refresh the ones of this collider.
    for (b2ContactEdge* edge = body->GetContactList(); edge != nullptr; edge = edge->next) {
        b2Contact* contact = edge->contact;
        const b2Fixture* a = contact->GetFixtureA();
        const b2Fixture* b = contact->GetFixtureB();
        // A body may carry fixtures of several colliders, so contacts that involve none of this
        // one's are skipped.
        if (std::find(fixtures_.begin(), fixtures_.end(), a) == fixtures_.end() &&
            std::find(fixtures_.begin(), fixtures_.end(), b) == fixtures_.end())
            continue;
        contact->ResetFriction();
        contact->ResetRestitution();
    }
}

void Collider2D::DestroyFixtures() {
    // Depends on attached_ and holder_, so callers clear those only afterwards.
    b2Body* body = currentBody();
    if (body != nullptr)
        for (b2Fixture* fixture : fixtures_) body->DestroyFixture(fixture);
    fixtures_.clear();
    pieces_.clear();
}

void Collider2D::DestroyHolder() {
    if (holder_ == nullptr) return;
    if (attached_ == nullptr) DestroyFixtures();
    PhysicsWorld2D::Get().world().DestroyBody(holder_);
    holder_ = nullptr;
}

void Collider2D::DetachFromBody() {
    if (attached_ == nullptr) return;
    Body2D* body = attached_;
    // Done before attached_ is cleared, because DestroyFixtures finds the body through it.
    DestroyFixtures();
    attached_ = nullptr;
    std::erase(body->colliders_, this);
    // The body loses this collider's share of the shape, so its centre and inertia are worked out
    // anew from those that remain.
    body->UpdateMass();
    attachmentDirty_ = true;
    stamp_.Clear();
}

Bounds Collider2D::bounds() const {
    const_cast<Collider2D*>(this)->SyncWithBody();
    const b2Body* body = currentBody();
    // With no fixtures, as when the shape encloses no area, the result is a default Bounds.
    if (body == nullptr || fixtures_.empty()) return Bounds();
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    bool first = true;
    for (const b2Fixture* fixture : fixtures_) {
        const b2Shape* shape = fixture->GetShape();
        // The polygon skin is the library's contact margin, not part of the authored shape.
        const float skin = shape->GetType() == b2Shape::e_circle ? 0.0f : b2_polygonRadius;
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB piece;
            shape->ComputeAABB(&piece, body->GetTransform(), child);
            // ComputeAABB grows the box by the shape's whole radius. For an edge radius of 0.1
            // that is 0.1 plus the skin, and taking off the skin leaves the 0.1.
            piece.lowerBound += b2Vec2(skin, skin);
            piece.upperBound -= b2Vec2(skin, skin);
            // The first piece replaces the zero box. Combining with it would pull in the world
            // origin: a span from 4 to 5 would become 0 to 5.
            if (first)
                box = piece;
            else
                box.Combine(piece);
            first = false;
        }
    }
    // The box is flat, with no depth, at the object's own z.
    const float z = transform()->position().z;
    Bounds out;
    out.SetMinMax(Vector3(box.lowerBound.x, box.lowerBound.y, z),
                  Vector3(box.upperBound.x, box.upperBound.y, z));
    return out;
}

}  // namespace engine
