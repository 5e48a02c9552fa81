/*
 * Stores only local poses and derives world values by walking up the parents on demand, with no
 * cache, so the cost of a world read grows with depth. World setters convert their input into the
 * parent's space and end in the local setters, which normalise rotations and raise the version.
 * SetParent keeps the parent link, the parent's child list, the scene handle and the active state
 * in step, so changes to the hierarchy should go through it.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

SceneObject* Transform::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject());
    SceneObject* raw = object.get();
    raw->name = std::move(name);
    // Kept as a raw pointer because the object's component list takes ownership below.
    Transform* t = transform.get();
    t->sceneObject_ = raw;
    raw->transform_ = t;
    raw->components_.push_back(std::move(transform));
    t->awoken_ = true;
    t->started_ = true;
    // The object is handed to World before parenting, since SetParent ends by asking World to
    // refresh it.
    World::Register(std::move(object));
    if (parent != nullptr) t->SetParent(parent, false);
    return raw;
}

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition_ = value;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    // Normalising here stops rounding errors from building up when rotations are multiplied again
    // and again.
    localRotation_ = value.normalized();
    Touch();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    Touch();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The parent's matrix goes on the left, so the local transform applies first: under an
    // unrotated parent at (10, 0, 0) with scale 2, local (1, 0, 0) lands at (12, 0, 0).
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& value) {
    // Cancels the parent's rotation from the left, the reverse of the product in rotation().
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    SetPosition(p);
    SetRotation(r);
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a rotated
// child sits under a parent with uneven scale.
Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

// Undoes rotation only, so length is kept; InverseTransformVector also undoes scale.
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

// A Self translation is turned by this transform's rotation but not scaled, so its distance is in
// world units.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + translation);
    else
        SetPosition(position() + TransformDirection(translation));
}

// Multiplying on the right turns about the transform's own axes, on the left about the world axes.
// Swapping the operands would swap the two meanings.
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Rotates the offset from the pivot: with the pivot at (1, 0, 0) and this at (3, 0, 0), 180
    // degrees about y turns the offset (2, 0, 0) into (-2, 0, 0), giving (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // Within about a millionth of a unit there is no usable direction, so the rotation stays as it
    // was.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make every walk up the parents endless.
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("Cannot make '" + sceneObject()->name + "' a child of itself or of its own child.");
        return;
    }
    // Read before the link changes, because these values depend on the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        // A child lives in its parent's scene.
        std::vector<Transform*> stack{this};
        // Carries the whole subtree into the new parent's scene. Detaching to no parent skips this
        // and leaves the scene handles as they are.
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->sceneObject()->sceneHandle_ = parent_->sceneObject()->sceneHandle_;
            for (Transform* c : t->children_) stack.push_back(c);
        }
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one;
        // Divides out the new parent's scale, so world 4 under parent 2 becomes local 2. A zero
        // parent scale cannot be divided out, and the world value is used as it is.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale(Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z)));
    }
    // Needed even when the local pose is kept, since the new parent changes the world pose and
    // version watchers must notice.
    Touch();
    OnParentChanged();
    // Runs last so that the refresh sees the new parent.
    World::RefreshActive(sceneObject());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Matches direct children against the part before the first '/', then searches the rest below the
// match. For "a/b", if the first child named "a" has no "b", later siblings named "a" are tried
// too.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->sceneObject()->name != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Counts a transform as a child of itself; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        int index = 0;
        // Roots have no sibling list, so their index is their rank among the parentless objects of
        // the same scene, in World's order.
        for (const auto& o : World::Objects()) {
            if (!o || o->transform()->parent_ || o->sceneHandle() != sceneObject()->sceneHandle()) continue;
            if (o.get() == sceneObject()) return index;
            ++index;
        }
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after removal, so the index means the final place: moving A to 2 in A, B, C gives B,
    // C, A.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    Touch();
}

void Transform::SetAsLastSibling() {
    // The size still includes this transform, so the clamp in SetSiblingIndex brings it down to
    // the last place.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
    // A copy, because each SetParent call erases the child from children_.
    const auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
