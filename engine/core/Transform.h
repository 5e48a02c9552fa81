/*
 * Declares a scene node that stores its pose relative to its parent and offers the same pose in
 * world space. Plain getters return the stored local values, while world getters, axes and
 * matrices are computed through the parents at each call. The inline setters for angles and axes
 * turn their input into a quaternion and pass it to SetRotation or SetLocalRotation, so
 * normalising and version counting happen in one place. Links between nodes are raw pointers that
 * own nothing.
 */
#pragma once
// Transform: position, rotation and scale in a parent hierarchy (left-handed, y up, z forward).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Tells Translate and Rotate whether their input is along the world axes or the transform's own.
enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value);
    // Derived from the quaternion, so the angles read back may differ from those set while
    // describing the same rotation.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // The three axes come from rotation alone, so scale does not change their length.
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    // Turns the world axis onto the value and discards the previous rotation, so any earlier roll
    // about that axis is lost. SetUp works the same way.
    void SetRight(const Vector3& value) { SetRotation(Quaternion::FromToRotation(Vector3::right, value)); }
    void SetUp(const Vector3& value) { SetRotation(Quaternion::FromToRotation(Vector3::up, value)); }
    void SetForward(const Vector3& value) { SetRotation(Quaternion::LookRotation(value)); }

    Matrix4x4 localToWorldMatrix() const;
    // Inverts the full matrix at each call; when converting many points, fetch it once and reuse
    // it.
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Applies rotation without scale or position, so the length is kept; TransformVector applies
    // scale as well.
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) {
        Translate(Vector3(x, y, z), relativeTo);
    }
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate(Vector3(x, y, z), relativeTo); }
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    // The target is dereferenced at once and must not be null. Its position is read once, so later
    // moves are not followed.
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up) {
        LookAt(target->position(), worldUp);
    }

    // Null for a root.
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as the engine's SetParent does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A reference to the live list: calling SetParent or SetSiblingIndex on a child while looping
    // over it invalidates the iterators. Copy the list first, as DetachChildren does.
    const std::vector<Transform*>& children() const { return children_; }
    // Child by name, or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Has no effect on a root, because SetSiblingIndex returns early without a parent.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Counts every change of this transform's own local pose; movers and physics compare it.
    std::uint64_t version() const { return version_; }

    std::string TypeName() const override { return "Transform"; }

    // Creates a SceneObject whose transform is the given instance (used by SceneObject::CreateWith).
    static SceneObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

protected:
    // Hook for subclasses (rect transforms) when the parent changes.
    virtual void OnParentChanged() {}

private:
    friend class World;
    friend class SceneObject;
    // Every change to the local pose, parent or sibling place must end here. Only this transform's
    // counter rises, not those of its children, so code that caches a world pose has to compare
    // the parents' versions too, as TransformStamp does.
    void Touch() { ++version_; }

    // The defaults make a new transform coincide with its parent.
    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    // Must agree with the parent's children_ list; SetParent updates both.
    Transform* parent_ = nullptr;
    // The order is the sibling order, and Find returns the first match in it. The pointers do not
    // own the children, whose objects hold them in their component lists.
    std::vector<Transform*> children_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
