/*
 * Walks from an object up through its parents, folding each enabled group into an effect that
 * starts neutral, which is also the result for a null object.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectAt(const SceneObject* object) {
    Effect effect;
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (auto* group : t->sceneObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked after the inner loop, so other groups on the same object still count.
        if (stop) break;
    }
    return effect;
}

}  // namespace engine
