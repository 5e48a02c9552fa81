#pragma once
// Animated properties by name. Transform properties ("localPosition.x", "localEulerAngles.z",
// "localScale.y") and the active flag ("active") are built in; modules that own other components
// register theirs ("SpriteRenderer.color.a", "Image.color.a") from their Install, so clips can drive
// them without this module knowing those components.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

struct PropertyBinder {
    // Writes the value; false when the object lacks the component the property lives on.
    std::function<bool(SceneObject*, float)> set;
    // Reads the current value, or nothing when the object lacks it.
    std::function<std::optional<float>(SceneObject*)> get;
};

class PropertyBinders {
  public:
    // Registering a name again replaces its binder. Binders are module wiring, not app state, so they
    // stay registered across app runs.
    static void Register(std::string property, PropertyBinder binder);
    static const PropertyBinder* Find(std::string_view property);
    // Whether the name is a built-in transform or activation property.
    static bool IsBuiltIn(std::string_view property);
};

}  // namespace engine
