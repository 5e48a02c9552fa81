#pragma once
// EventSystem: turns this frame's touches (the mouse is pointer 0) into pointer events on the UI.
// Each pointer is raycast against the canvases, topmost first; the control that got a pointer's
// down keeps it (its up goes there even after sliding off, and a click only comes when the pointer
// is released over it); a press that moves past the drag threshold becomes a drag. Where no canvas
// takes a point, the scene's physics raycasters may hit a 3D object, which then gets the same events.
// The mouse's right button presses and clicks (never drags), and with `freeCursorHover` a free,
// shown cursor enters and leaves objects with no button held. One event system serves the scene;
// without one the UI takes no pointers.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Component {
  public:
    // Pixels a pressed pointer moves before it drags.
    int pixelDragThreshold = 5;
    // Seconds from a click to the next press on the same object that still counts it up.
    float multiClickTime = 0.3f;
    // A shown, unlocked mouse cursor sends enter and exit while no button is held (a desktop screen
    // with tooltips); off by default, since a lifted finger should hover nothing.
    bool freeCursorHover = false;

    // The scene's event system (the first enabled one), or none.
    static EventSystem* current();

    // Whether the pointer (a finger id; -1 is the mouse, as 0) is over a UI graphic this frame.
    bool IsPointerOverUi(int pointerId = -1) const;
    // The object that a screen point would hit, topmost canvas first.
    static SceneObject* RaycastTop(Vector2 screenPoint);

    SceneObject* selectedObject() const { return selected_.get(); }
    void SetSelectedObject(SceneObject* selected) { selected_ = selected; }

    // Clicks `target` in this frame's event step (a scripted press).
    static void QueueClick(SceneObject* target);
    // The frame's event step: queued clicks, then the pointers of the current event system.
    static void ProcessFrame();

    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "EventSystem"; }

  private:
    struct Pointer {
        PointerEventData data;
        // Objects the pointer entered, innermost first.
        std::vector<Ref<SceneObject>> hovered;
        bool seen = false;
    };

    struct LastClick {
        Ref<SceneObject> target;
        float time = 0;
        int count = 0;
    };

    void ProcessPointers(const std::vector<Touch>& touches);
    void ProcessFreeCursor(const std::vector<Touch>& touches);
    void ProcessRightButton();
    // What a pointer at the point is over: the UI first, then 3D objects; `overUi` tells which.
    static SceneObject* RaycastPointer(Vector2 screenPoint, bool& overUi);
    void ProcessPress(Pointer& pointer, bool hoverAndDrag = true);
    void ProcessDrag(Pointer& pointer);
    void ProcessRelease(Pointer& pointer, bool canceled);
    void HandleHover(Pointer& pointer, SceneObject* target);

    std::map<int, Pointer> pointers_;
    Pointer freeCursor_;
    Pointer rightButton_;
    bool rightHeld_ = false;
    // The last click of each pointer id, for click counts.
    std::map<int, LastClick> lastClicks_;
    // Pointers whose raycast hit the UI this frame.
    std::map<int, bool> overUi_;
    Ref<SceneObject> selected_;
};

}  // namespace engine
