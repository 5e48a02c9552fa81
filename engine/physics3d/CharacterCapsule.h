#pragma once
// CharacterCapsule: an upright capsule moved by Move(displacement) and not by forces. It is a collider
// of its own (kinematic: rays, overlaps and triggers see it, and dynamic bodies bump into it) that never
// joins a body, and it never collides with its own object's colliders, its children's, or triggers.
//
// A Move lifts the capsule by the step offset, slides it sideways along what it meets (walls by their
// horizontal normal, walkable slopes along their plane), then settles it down again onto the ground
// (stepping down too, when it was grounded and not rising). Ground is a surface no steeper than the
// slope limit; a move whose lift would end on steeper ground is done again without the lift, so steep
// slopes and ledges higher than the step offset stop it. Overlaps left by moving things are resolved
// first. Each collider touched gets one OnControllerHit on the capsule's object, after the move.
//
// Standing on a body (kinematic or dynamic), the capsule is carried by the body's motion after every
// physics step: position and turn about the vertical, so a rider does not drift.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics3d/Collider.h"

namespace engine {

class Body3D;

// What the last Move touched.
enum class MoveFlags : std::uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr MoveFlags operator|(MoveFlags a, MoveFlags b) {
    return static_cast<MoveFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr MoveFlags operator&(MoveFlags a, MoveFlags b) {
    return static_cast<MoveFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(MoveFlags set, MoveFlags flag) {
    return (set & flag) != MoveFlags::None;
}

class CharacterCapsule : public Collider {
  public:
    CharacterCapsule();
    CharacterCapsule(float radius, float height);
    ~CharacterCapsule() override;

    // Moves by `displacement` (world units), sliding and stepping; returns what it touched.
    MoveFlags Move(const Vector3& displacement);
    bool isGrounded() const { return grounded_; }
    MoveFlags collisionFlags() const { return flags_; }
    // Displacement of the last Move over the frame time.
    Vector3 velocity() const { return velocity_; }

    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    // A growing capsule only grows into free space: under a ceiling it stops below it (the returned
    // height is the one it got). While grounded its feet stay where they are; in the air the centre does.
    float SetHeight(float value);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float value);
    // Degrees from the horizontal.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    // The gap kept between the capsule and what it touches.
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float value);
    // The body under the capsule after its last Move, if any.
    Body3D* groundBody() const { return ground_.get(); }

    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "CharacterCapsule"; }

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    void LocalTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const override;
    bool standsAlone() const override { return true; }

  private:
    friend class PhysicsWorld3D;
    struct Sweep;
    struct Touch {
        Ref<Collider> collider;
        Vector3 point;
        Vector3 normal;
    };

    // The capsule's centre in the world.
    Vector3 Centre() const;
    void PlaceCentre(const Vector3& centre);
    // Sweeps the capsule from `from` along `delta`; false when nothing is in the way.
    bool Cast(const Vector3& from, const Vector3& delta, Sweep& hit) const;
    bool Blocks(const btCollisionObject* object) const;
    bool Walkable(const Vector3& normal) const;
    // True when a steep down hit is the rim of walkable ground no higher than a step above `feet`.
    bool OnEdge(const Sweep& hit, const Vector3& centre, float feet) const;
    // Pushes the capsule out of what it overlaps; returns the new centre.
    Vector3 Recover(Vector3 centre);
    // The sideways slide; returns the new centre.
    Vector3 Slide(Vector3 centre, Vector3 move, bool record);
    void Note(const Sweep& hit);
    void SetGround(const Sweep& hit);
    // Follows the ground body's motion since the last look (after a physics step).
    void Carry();
    void DeliverHits(const Vector3& displacement);

    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.01f;
    bool grounded_ = false;
    MoveFlags flags_ = MoveFlags::None;
    Vector3 velocity_;
    Ref<Body3D> ground_;
    // The ground body's pose when the capsule last followed it.
    btTransform groundPose_ = btTransform::getIdentity();
    std::vector<Touch> touches_;
    bool moving_ = false;
};

}  // namespace engine
