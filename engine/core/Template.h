#pragma once
// Object templates: a registered factory with a stable identity (pools key on it). Instantiate
// builds a fresh copy inside a build scope, so the copy's components wake after the factory has set
// every value, as a loaded copy would.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class SceneObject;
class Transform;

class Template {
public:
    using Factory = std::function<SceneObject*()>;

    Template() = default;
    // The factory creates one root object (with any children) and returns it.
    static Template Define(std::string name, Factory factory);

    bool valid() const { return data_ != nullptr; }
    explicit operator bool() const { return valid(); }
    std::uint64_t id() const { return data_ ? data_->id : 0; }
    const std::string& name() const;
    bool operator==(const Template& other) const { return id() == other.id(); }

    // Builds an instance (no cloning suffix, no wake scope); used by Instantiate.
    SceneObject* Build() const;

private:
    struct Data {
        std::uint64_t id;
        std::string name;
        Factory factory;
    };
    std::shared_ptr<const Data> data_;
};

SceneObject* Instantiate(const Template& original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

template <class T>
T* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr);

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
T* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    SceneObject* object = Instantiate(original, position, rotation, parent);
    return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace engine
