#pragma once
// Collider: the base of the 3D shapes. A collider belongs to the nearest Body3D on its object or a
// parent; without one it is static and follows its transform. Shapes follow transform moves and scale
// (the magnitudes of the lossy scale), and changes of centre, size or trigger flag take effect at the
// next step or query.
//
// Solid convex colliders of a body are parts of the body's shape. Triggers, and triangle meshes, keep a
// collision object of their own that follows the body: triggers push nothing and report overlaps,
// triangle meshes collide but add no mass.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/TransformStamp.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/PhysicsMaterial.h"

namespace engine {

class Body3D;
class PhysicsWorld3D;

class Collider : public Component {
  public:
    ~Collider() override;

    // Centre of the shape in the object's own space.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& value);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // None means the default material.
    const PhysicsMaterial* sharedMaterial() const { return material_ ? &*material_ : nullptr; }
    void SetSharedMaterial(const PhysicsMaterial* material);

    Body3D* attachedBody() const;
    // True when physics never moves it: no body, or a static one.
    bool isStatic() const;
    // World-space box around the shape; empty when the collider is not in the world.
    Bounds bounds() const;
    // True when the world point lies inside the solid shape (never for a triangle mesh).
    bool ContainsPoint(const Vector3& point) const;
    // Appends the shape's surface in world space: vertices, and three indices per triangle whose front
    // is the side (b - a) x (c - a) points to.
    void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  protected:
    Collider();
    // The shape at `scale` (magnitudes of the transform's scale); none when it encloses nothing.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    // The surface in the object's own space, centre included.
    virtual void LocalTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const = 0;
    // Triangle meshes are not; they never become part of a body's shape.
    virtual bool isConvex() const { return true; }
    // Subclasses call this after a change of their own geometry fields.
    void GeometryChanged();
    // The character capsule moves its own object; a body never takes it in.
    virtual bool standsAlone() const { return false; }

  private:
    friend class PhysicsWorld3D;
    friend class Body3D;
    friend class Physics3D;
    friend class ContactTracker3D;
    friend class CharacterCapsule;

    void Sync();
    Body3D* ResolveAttachment() const;
    void Rebuild(Body3D* body);
    void Detach();
    void DestroyObject();
    void EnsureObject(const btTransform& world, bool shapeChanged);
    // Puts the own object where the body now is (after the body moved).
    void FollowBody();
    void ApplyMaterial();
    void RefreshStamp();
    bool Contains(const btVector3& point) const;
    // The shape's pose in the world.
    btTransform ShapePose() const;
    // The collider's pose from its transform: position of the centre and rotation.
    btTransform PoseFromTransform() const;

    Vector3 center_ = Vector3::zero;
    bool isTrigger_ = false;
    std::optional<PhysicsMaterial> material_;
    // Listed in the physics world (enabled on an active object).
    bool registered_ = false;
    bool attachmentDirty_ = true;
    bool geometryDirty_ = true;
    bool warnedEmpty_ = false;
    Body3D* attached_ = nullptr;
    // Part of the attached body's shape (else the collider has an object of its own, or nothing).
    bool inBody_ = false;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    // Pose relative to the attached body.
    btTransform local_ = btTransform::getIdentity();
    Vector3 builtScale_;
    TransformStamp stamp_;
};

}  // namespace engine
