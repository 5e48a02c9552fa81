#pragma once
// What a pointer event tells its handler: where the pointer is and was pressed, which objects it
// pressed, drags and hovers, and whether its release still counts as a click.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {

// The object a pointer is over, as the raycast found it.
struct RaycastResult {
    Ref<SceneObject> sceneObject;
    // Screen position of the hit (the pointer's position).
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(sceneObject); }
};

class PointerEventData {
  public:
    enum class InputButton { Left, Right, Middle };

    // The touch's finger id (0 is also the mouse's left button); the mouse's right button is -2.
    int pointerId = 0;
    InputButton button = InputButton::Left;
    // Screen position in logical pixels, origin bottom left.
    Vector2 position;
    // Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    // The object that took the press (got the down, gets the up and maybe the click).
    Ref<SceneObject> pointerPress;
    // The object under the press before handlers were looked up.
    Ref<SceneObject> rawPointerPress;
    // The object that takes the drag events.
    Ref<SceneObject> pointerDrag;
    // The innermost object the pointer is over (enter and exit).
    Ref<SceneObject> pointerEnter;
    // Every object the pointer entered and has not left, the innermost of the first entry first.
    std::vector<Ref<SceneObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The release still counts as a click (no drag took the press away).
    bool eligibleForClick = false;
    bool dragging = false;
    // Handlers may turn this off at initialise-potential-drag to drag from the first pixel.
    bool useDragThreshold = true;
    // Presses in a row on one object, each within the event system's multi-click time of the last
    // click: 2 on a double click.
    int clickCount = 0;
    float clickTime = 0;
    // A handler marks the event used; it does not stop other handlers.
    bool used = false;
    // A click queued by name (a scripted press), not made by a pointer.
    bool queued = false;
    // The pointer ended without a release (lost, or taken by an overlay): a drag's end should undo.
    bool canceled = false;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    void Use() { used = true; }
};

}  // namespace engine
