#pragma once
// Collider2D: the base of the 2D shapes. A collider belongs to the nearest Body2D on its object or a
// parent; without one it is static and follows its transform. Shapes follow transform moves and scale
// (x and y; depth is ignored), and changes of offset, size or trigger flag take effect at once.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/ShapePiece2D.h"
#include "engine/core/TransformStamp.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body2D;
class PhysicsWorld2D;

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(const Vector2& value);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // None means the default material.
    const PhysicsMaterial2D* sharedMaterial() const { return material_ ? &*material_ : nullptr; }
    void SetSharedMaterial(const PhysicsMaterial2D* material);

    // World-space box around the shapes (depth: the transform's z, size 0); empty when not in the world.
    Bounds bounds() const;
    Body2D* attachedBody() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  protected:
    Collider2D() = default;
    // The shapes in the given frame; none when the geometry encloses nothing (logged once).
    virtual void BuildPieces(const ShapeFrame2D& frame, std::vector<ShapePiece2D>& out) const = 0;
    // Subclasses call this after a change of their own geometry fields.
    void GeometryChanged();

  private:
    friend class PhysicsWorld2D;
    friend class Body2D;
    friend class ContactTracker2D;
    friend class Physics2D;

    // Brings the shapes up to date with attachment, transforms and fields.
    void Sync();
    // The body and the collider, both in their current poses (used by single-collider reads).
    void SyncWithBody();
    Body2D* ResolveAttachment() const;
    void Rebuild(Body2D* rb);
    void DestroyFixtures();
    void DestroyHolder();
    void DetachFromBody();
    void ApplyFixtureFlags();
    b2Body* currentBody() const;
    void RefreshStamp();

    Vector2 offset_ = Vector2::zero;
    bool isTrigger_ = false;
    std::optional<PhysicsMaterial2D> material_;
    // Listed in the physics world (enabled on an active object).
    bool registered_ = false;
    // The attachment must be looked up again (bodies or parents changed).
    bool attachmentDirty_ = true;
    // A geometry field changed since the last build.
    bool geometryDirty_ = true;
    // Warned once that the shape has no area.
    bool warnedEmpty_ = false;
    Body2D* attached_ = nullptr;
    // The static body of a collider without a Body2D.
    b2Body* holder_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::vector<ShapePiece2D> pieces_;
    TransformStamp stamp_;
    // Layer the fixtures were filtered with.
    int filteredLayer_ = 0;
};

}  // namespace engine
