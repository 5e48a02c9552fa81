#pragma once
// UiRaycaster: finds the topmost graphic under a screen point on its canvas (later siblings
// above earlier ones, children above their parent), skipping what is inactive, disabled, not a
// raycast target, under a canvas group that does not block, or clipped away by a mask.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Canvas;
class Transform;

class UiRaycaster : public Component {
  public:
    // Graphics facing away from the screen are skipped when set.
    bool ignoreReversedGraphics = true;

    // The object of the topmost hit graphic on `canvas`, or none.
    SceneObject* Raycast(const Canvas& canvas, Vector2 screenPoint) const;

    std::string TypeName() const override { return "GraphicRaycaster"; }

  private:
    SceneObject* HitIn(const Canvas& canvas, Transform* node, Vector2 point, bool blocks) const;
};

}  // namespace engine
