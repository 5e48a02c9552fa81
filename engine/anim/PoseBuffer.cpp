/*
 * Collects one value per animated target, then writes them all to the objects under a root. Blend
 * and BlendAll merge samples in call order, so later values pull earlier ones toward them. Apply
 * resolves each binding's path, runs callbacks and registered binders at once, and holds back
 * transform components and active flags until the loop has ended.
 */
#include "engine/anim/PoseBuffer.h"

#include <map>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PropertyBinders.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scalar.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Callbacks cannot be compared by content, so a binding with one matches only itself, by address.
// Others match by path and property, which lets different clips blend on the same target.
bool SameTarget(const CurveBinding& a, const CurveBinding& b) {
    if (a.callback || b.callback) return &a == &b;
    return a.path == b.path && a.property == b.property;
}

SceneObject* Resolve(SceneObject* root, const std::string& path) {
    if (path.empty()) return root;
    Transform* found = root->transform()->Find(path);
    return found ? found->sceneObject() : nullptr;
}

// Driven components of the three transform vectors of one object, written once each.
struct TransformWrite {
    Vector3 position, euler, scale;
    bool positionMask[3] = {false, false, false};
    bool eulerMask[3] = {false, false, false};
    bool scaleMask[3] = {false, false, false};
};

// Only masked axes are replaced; the others keep the value just read from the transform.
void Merge(Vector3& target, const Vector3& driven, const bool mask[3]) {
    for (int i = 0; i < 3; ++i)
        if (mask[i]) target[i] = driven[i];
}

bool HasAny(const bool mask[3]) {
    return mask[0] || mask[1] || mask[2];
}

void WriteTransform(Transform* t, const TransformWrite& w) {
    if (HasAny(w.positionMask)) {
        Vector3 p = t->localPosition();
        Merge(p, w.position, w.positionMask);
        t->SetLocalPosition(p);
    }
    if (HasAny(w.eulerMask)) {
        Vector3 e = t->localEulerAngles();
        Merge(e, w.euler, w.eulerMask);
        t->SetLocalEulerAngles(e);
    }
    if (HasAny(w.scaleMask)) {
        Vector3 s = t->localScale();
        Merge(s, w.scale, w.scaleMask);
        t->SetLocalScale(s);
    }
}

void Record(TransformWrite& w, const std::string& property, float value) {
    // The last letter gives the index: "localPosition.z" yields 'z' - 'x' = 2. This needs a name
    // ending in x, y or z, which Apply ensures by testing IsBuiltIn first; otherwise the index
    // would leave the arrays.
    const int axis = property.back() - 'x';
    if (property.starts_with("localPosition.")) {
        w.position[axis] = value;
        w.positionMask[axis] = true;
    } else if (property.starts_with("localEulerAngles.")) {
        w.euler[axis] = value;
        w.eulerMask[axis] = true;
    } else {
        w.scale[axis] = value;
        w.scaleMask[axis] = true;
    }
}

}  // namespace

PoseBuffer::Entry* PoseBuffer::FindEntry(const CurveBinding& binding) {
    for (auto& entry : entries_)
        if (SameTarget(*entry.binding, binding)) return &entry;
    return nullptr;
}

// The first value ignores its weight, as there is nothing to blend with. After that, 2 stored and
// 6 blended at 0.25 gives 2 + (6 - 2) * 0.25 = 3.
void PoseBuffer::Blend(const CurveBinding& binding, float value, float weight) {
    if (Entry* existing = FindEntry(binding)) {
        existing->value = math::LerpUnclamped(existing->value, value, weight);
        return;
    }
    // Only the binding's address is stored, so the binding must outlive this entry.
    entries_.push_back({&binding, value});
}

void PoseBuffer::BlendAll(const PoseBuffer& other, float weight) {
    for (const auto& entry : other.entries_) Blend(*entry.binding, entry.value, weight);
}

const float* PoseBuffer::Find(const std::string& path, const std::string& property) const {
    for (const auto& entry : entries_)
        if (!entry.binding->callback && entry.binding->path == path && entry.binding->property == property)
            return &entry.value;
    return nullptr;
}

void PoseBuffer::Apply(SceneObject* root) const {
    if (root == nullptr) return;
    // Keyed by transform, so entries for several axes of one object end up in a single write.
    std::map<Transform*, TransformWrite> transforms;
    std::vector<std::pair<SceneObject*, bool>> activations;
    for (const auto& entry : entries_) {
        const CurveBinding& b = *entry.binding;
        SceneObject* target = Resolve(root, b.path);
        if (target == nullptr) continue;
        if (b.callback) {
            b.callback(target, entry.value);
        } else if (b.property == "active") {
            // Blended flags can be fractions; above 0.5 means on, and exactly 0.5 means off.
            activations.emplace_back(target, entry.value > 0.5f);
        } else if (PropertyBinders::IsBuiltIn(b.property)) {
            Record(transforms[target->transform()], b.property, entry.value);
        } else if (const PropertyBinder* binder = PropertyBinders::Find(b.property); binder && binder->set) {
            binder->set(target, entry.value);
        }
    }
    for (const auto& [t, write] : transforms) WriteTransform(t, write);
    // Activation last: switching an object off may run hooks that destroy what the other writes need.
    for (const auto& [target, active] : activations)
        if (target->activeSelf() != active) target->SetActive(active);
}

}  // namespace engine
