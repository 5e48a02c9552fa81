/*
 * Builds scene objects from factories held in shared, immutable data, so copies of a Template keep
 * one id and compare equal. Instantiate rejects an empty template, builds the object, then names
 * and places it before the build scope closes.
 */
#include "engine/core/Template.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Starts at 1 because id() reports 0 for an empty template.
std::uint64_t nextTemplateId = 1;
// Gives name() something to return by reference when there is no data.
const std::string kEmpty;
}  // namespace

Template Template::Define(std::string name, Factory factory) {
    Template t;
    t.data_ = std::make_shared<const Data>(Data{nextTemplateId++, std::move(name), std::move(factory)});
    return t;
}

const std::string& Template::name() const { return data_ ? data_->name : kEmpty; }

SceneObject* Template::Build() const {
    if (!data_ || !data_->factory) return nullptr;
    return data_->factory();
}

SceneObject* Instantiate(const Template& original, Transform* parent, bool worldPositionStays) {
    if (!original.valid()) {
        Log::Error("The Object you want to instantiate is null.");
        return nullptr;
    }
    // Lives until the function returns, so the name and parent are also set inside the scope.
    BuildScope scope;
    SceneObject* object = original.Build();
    if (object == nullptr) return nullptr;
    object->name = original.name() + "(Clone)";
    if (parent) object->transform()->SetParent(parent, worldPositionStays);
    return object;
}

SceneObject* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    if (!original.valid()) {
        Log::Error("The Object you want to instantiate is null.");
        return nullptr;
    }
    BuildScope scope;
    SceneObject* object = original.Build();
    if (object == nullptr) return nullptr;
    object->name = original.name() + "(Clone)";
    // The parent comes first because SetPosition and SetRotation convert world values into the
    // current parent's space; parenting afterwards with false would reinterpret them as local.
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    return object;
}

}  // namespace engine
