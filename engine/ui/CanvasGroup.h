#pragma once
// CanvasGroup: fades, disables and hides from pointers a whole subtree of UI at once. Nested groups
// multiply their alpha and combine their flags unless a group ignores its parents.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    // Controls below take no input while false.
    bool interactable = true;
    // Graphics below are not hit by pointers while false.
    bool blocksRaycasts = true;
    // Stops the effect of groups further up.
    bool ignoreParentGroups = false;

    // The combined effect of every group from `object` up (an object without groups: all on, alpha 1).
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectAt(const SceneObject* object);

    std::string TypeName() const override { return "CanvasGroup"; }
};

}  // namespace engine
