/*
 * Runs the UI's event step: ProcessFrame sends scripted clicks first, then has the current system
 * walk the touches, the right button and the free cursor. Each pointer keeps its own
 * PointerEventData between frames; a raycast fills in what it is over, and the press, drag,
 * release and hover steps read that result and call handlers through PointerDispatch. The list of
 * systems, the click queue and the warning flag sit in one static state. Handlers may destroy
 * objects, so targets are held as Ref and several steps read them again after a handler has run.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerDispatch.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenQuad.h"

namespace engine {
namespace {

// The mouse's right button as a pointer id.
constexpr int kRightButtonId = -2;

// Shared because queueing, the frame step and current() are static. `systems` does not own its
// entries: OnEnabled adds them and OnDisabled takes them out, so a system has to be disabled
// before it is destroyed.
struct EventState {
    std::vector<EventSystem*> systems;
    std::vector<Ref<SceneObject>> queuedClicks;
    // Warned once about pointers on a canvas with no event system.
    bool warnedMissing = false;
};

EventState state;
[[maybe_unused]] const bool registered = Statics::Register(&state, [] { state = EventState{}; });

// Finds the nearest ancestor two objects share, counting the objects themselves: two buttons in
// one panel give the panel, and so do the panel and one of its buttons. Null when either is
// missing or their hierarchies are separate.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->sceneObject();
    return nullptr;
}

template <class Handler, class Method>
void Send(SceneObject* target, PointerEventData& data, Method method) {
    PointerDispatch::Execute<Handler>(target, [&](Handler& h) { (h.*method)(data); });
}

void DeliverQueuedClicks() {
    // Taken out of the shared queue first: a click handler that queues another click adds to a
    // fresh queue, which waits for the next frame instead of growing the vector being walked.
    auto queued = std::move(state.queuedClicks);
    state.queuedClicks.clear();
    for (const auto& ref : queued) {
        SceneObject* target = ref.get();
        if (!target || !target->activeInHierarchy()) continue;
        PointerEventData data;
        data.queued = true;
        data.eligibleForClick = true;
        data.pointerPress = target;
        data.rawPointerPress = target;
        data.clickCount = 1;
        data.clickTime = Time::unscaledTime();
        // No raycast is made, so a covered target is still clicked. A UI target reports its screen
        // centre as the position; one without a RectTransform keeps the default position.
        if (const auto* rt = dynamic_cast<const RectTransform*>(target->transform())) {
            data.position = ScreenQuad::Of(*rt).center();
            data.pressPosition = data.position;
        }
        data.pointerCurrentRaycast.sceneObject = target;
        data.pointerCurrentRaycast.screenPosition = data.position;
        Send<PointerClickHandler>(target, data, &PointerClickHandler::OnPointerClick);
    }
}

}  // namespace

EventSystem* EventSystem::current() {
    for (EventSystem* system : state.systems)
        if (system->isActiveAndEnabled()) return system;
    return nullptr;
}

void EventSystem::OnEnabled() {
    if (std::find(state.systems.begin(), state.systems.end(), this) == state.systems.end())
        state.systems.push_back(this);
}

void EventSystem::OnDisabled() {
    // Removed before the releases below, so the handlers they call no longer find this system
    // through current().
    std::erase(state.systems, this);
    // Every held pointer is let go without a click, so no control stays pressed.
    for (auto& [id, pointer] : pointers_) ProcessRelease(pointer, true);
    pointers_.clear();
    if (rightHeld_) ProcessRelease(rightButton_, true);
    rightHeld_ = false;
    HandleHover(freeCursor_, nullptr);
    overUi_.clear();
}

SceneObject* EventSystem::RaycastPointer(Vector2 screenPoint, bool& overUi) {
    SceneObject* hit = RaycastTop(screenPoint);
    overUi = hit != nullptr;
    // A canvas hit hides the 3D objects behind it. Among the physics raycasters the first one to
    // hit wins, with no comparison of distance between them.
    if (hit) return hit;
    for (const PhysicsRaycaster* raycaster : PhysicsRaycaster::active())
        if (SceneObject* object = raycaster->Raycast(screenPoint)) return object;
    return nullptr;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const auto it = overUi_.find(pointerId < 0 ? 0 : pointerId);
    return it != overUi_.end() && it->second;
}

SceneObject* EventSystem::RaycastTop(Vector2 screenPoint) {
    const auto roots = Canvas::SortedRoots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        const Canvas* canvas = *it;
        const Canvas* owner = canvas->isRootCanvas() ? canvas : canvas->rootCanvas();
        const auto* raycaster = canvas->GetComponent<UiRaycaster>();
        // The root's raycaster stands in only where the canvas has none of its own. A canvas whose
        // own raycaster is disabled is skipped, which lets the canvases below take the point.
        if (!raycaster) raycaster = owner->GetComponent<UiRaycaster>();
        if (!raycaster || !raycaster->isActiveAndEnabled()) continue;
        if (SceneObject* hit = raycaster->Raycast(*canvas, screenPoint)) return hit;
    }
    return nullptr;
}

void EventSystem::QueueClick(SceneObject* target) {
    state.queuedClicks.emplace_back(target);
}

void EventSystem::ProcessFrame() {
    DeliverQueuedClicks();
    const auto& touches = Input::touches();
    EventSystem* system = current();
    if (system) {
        system->ProcessPointers(touches);
        return;
    }
    const bool pressed = std::any_of(touches.begin(), touches.end(),
                                     [](const Touch& t) { return t.phase == TouchPhase::Began; });
    if (pressed && !state.warnedMissing && RaycastTop(touches.front().position)) {
        state.warnedMissing = true;
        Log::Warning("UI: the scene has no EventSystem, so its canvases take no pointers");
    }
}

void EventSystem::ProcessPointers(const std::vector<Touch>& touches) {
    overUi_.clear();
    for (auto& [id, pointer] : pointers_) pointer.seen = false;
    for (const Touch& touch : touches) {
        auto [it, created] = pointers_.try_emplace(touch.fingerId);
        Pointer& pointer = it->second;
        pointer.seen = true;
        PointerEventData& data = pointer.data;
        data.pointerId = touch.fingerId;
        data.button = PointerEventData::InputButton::Left;
        // A new pointer has no earlier position, so its delta is zero rather than a jump from the
        // default. The subtraction needs the last known position and must come before it is
        // overwritten.
        data.delta = created ? Vector2::zero : touch.position - data.position;
        data.position = touch.position;
        bool overUi = false;
        SceneObject* hit = RaycastPointer(touch.position, overUi);
        data.pointerCurrentRaycast.sceneObject = hit;
        data.pointerCurrentRaycast.screenPosition = touch.position;
        overUi_[touch.fingerId] = overUi;

        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A pointer first seen already down (held across a scene load) presses nothing here.
        if (touch.phase == TouchPhase::Began) ProcessPress(pointer);
        if (released) {
            ProcessRelease(pointer, touch.phase == TouchPhase::Canceled);
            pointers_.erase(it);
            continue;
        }
        HandleHover(pointer, data.pointerCurrentRaycast.sceneObject.get());
        ProcessDrag(pointer);
    }
    // A pointer that vanished (input swallowed by an overlay, focus lost) ends without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        ProcessRelease(it->second, true);
        it = pointers_.erase(it);
    }
    ProcessRightButton();
    ProcessFreeCursor(touches);
}

void EventSystem::ProcessFreeCursor(const std::vector<Touch>& touches) {
    const bool pressed =
        std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.fingerId == 0; });
    const bool free = freeCursorHover && !pressed && !Input::swallowed() && Cursor::visible() &&
                      Cursor::lockState() != CursorLockMode::Locked;
    PointerEventData& data = freeCursor_.data;
    if (!free) {
        // pointerEnter alone is not enough: if that object was destroyed, its ancestors in
        // `hovered` still wait for their exit.
        if (data.pointerEnter || !freeCursor_.hovered.empty()) HandleHover(freeCursor_, nullptr);
        return;
    }
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    data.pointerId = 0;
    data.button = PointerEventData::InputButton::Left;
    data.delta = position - data.position;
    data.position = position;
    bool overUi = false;
    SceneObject* hit = RaycastPointer(position, overUi);
    data.pointerCurrentRaycast.sceneObject = hit;
    data.pointerCurrentRaycast.screenPosition = position;
    if (overUi) overUi_[0] = true;
    HandleHover(freeCursor_, hit);
}

void EventSystem::ProcessRightButton() {
    const bool down = Input::GetMouseButtonDown(1);
    // Uses rightHeld_ from before this frame's press. A press and release inside one frame
    // therefore gives a press now and, as the button is no longer held, the release on the next
    // frame.
    const bool up = rightHeld_ && (Input::GetMouseButtonUp(1) || !Input::GetMouseButton(1));
    if (!down && !up) return;
    PointerEventData& data = rightButton_.data;
    const Vector3 mouse = Input::mousePosition();
    data.pointerId = kRightButtonId;
    data.button = PointerEventData::InputButton::Right;
    data.delta = Vector2::zero;
    data.position = Vector2(mouse.x, mouse.y);
    bool overUi = false;
    data.pointerCurrentRaycast.sceneObject = RaycastPointer(data.position, overUi);
    data.pointerCurrentRaycast.screenPosition = data.position;
    if (down && !rightHeld_) {
        ProcessPress(rightButton_, false);
        rightHeld_ = true;
    }
    if (up) {
        ProcessRelease(rightButton_, false);
        rightHeld_ = false;
    }
}

void EventSystem::ProcessPress(Pointer& pointer, bool hoverAndDrag) {
    PointerEventData& data = pointer.data;
    data.eligibleForClick = true;
    data.canceled = false;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    SceneObject* hit = data.pointerCurrentRaycast.sceneObject.get();
    if (hoverAndDrag) HandleHover(pointer, hit);
    hit = data.pointerCurrentRaycast.sceneObject.get();
    // The count is known before the down handlers run, as they may read it.
    const float now = Time::unscaledTime();
    const LastClick& last = lastClicks_[data.pointerId];
    SceneObject* target = PointerDispatch::GetEventHandler<PointerDownHandler>(hit);
    if (!target) target = PointerDispatch::GetEventHandler<PointerClickHandler>(hit);
    // clickTime is set at the press, so the limit runs from press to press: with 0.3 seconds, a
    // clicked press at 10.0 followed by one on the same target at 10.2 counts 2, while one at 10.4
    // starts again at 1. A press that never became a click leaves the stored entry alone.
    const bool again = target && last.target.get() == target && now - last.time <= multiClickTime;
    data.clickCount = again ? last.count + 1 : 1;
    data.clickTime = now;
    SceneObject* pressed = PointerDispatch::ExecuteHierarchy<PointerDownHandler>(
        hit, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // Where nothing took the down, an object with a click handler counts as pressed, so that a
    // click-only control can still match at release.
    if (!pressed) pressed = PointerDispatch::GetEventHandler<PointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    if (!hoverAndDrag) {
        data.pointerDrag = nullptr;
        return;
    }
    SceneObject* drag = PointerDispatch::GetEventHandler<DragHandler>(hit);
    data.pointerDrag = drag;
    // Comes before any movement, so OnPotentialDrag can clear useDragThreshold and let the drag
    // start on the first move.
    if (drag)
        Send<PotentialDragHandler>(drag, data,
                                              &PotentialDragHandler::OnPotentialDrag);
}

void EventSystem::ProcessDrag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    SceneObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Measured from the press, not from the last frame, and squared to avoid a root: with a
        // threshold of 5, a move of (3, 4) gives 25 against 25 and starts the drag.
        const bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !far) return;
        if (!PointerDispatch::CanHandle<DragHandler>(drag)) return;
        Send<BeginDragHandler>(drag, data, &BeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // A drag taken by another object than the pressed one ends the press without a click.
    SceneObject* pressed = data.pointerPress.get();
    // An object that is both pressed and dragged keeps its press, so its release can still be a
    // click.
    if (pressed && pressed != drag) {
        Send<PointerUpHandler>(pressed, data, &PointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    drag = data.pointerDrag.get();
    if (drag) Send<DragHandler>(drag, data, &DragHandler::OnDrag);
}

// Sends up, click, end of drag and exit in that order. With `canceled` the click is left out but
// the others still go, so a control is not left waiting for the end of a press or drag.
void EventSystem::ProcessRelease(Pointer& pointer, bool canceled) {
    PointerEventData& data = pointer.data;
    data.canceled = canceled;
    SceneObject* pressed = data.pointerPress.get();
    if (pressed) Send<PointerUpHandler>(pressed, data, &PointerUpHandler::OnPointerUp);
    SceneObject* over = data.pointerCurrentRaycast.sceneObject.get();
    SceneObject* clickTarget = PointerDispatch::GetEventHandler<PointerClickHandler>(over);
    pressed = data.pointerPress.get();
    // Press and release must lead to the same click handler, not the same graphic: pressing a
    // button's icon and releasing over its label still clicks the button.
    if (!canceled && pressed && pressed == clickTarget && data.eligibleForClick) {
        lastClicks_[data.pointerId] = {pressed, data.clickTime, data.clickCount};
        Send<PointerClickHandler>(pressed, data, &PointerClickHandler::OnPointerClick);
    }
    SceneObject* drag = data.pointerDrag.get();
    if (drag && data.dragging) Send<EndDragHandler>(drag, data, &EndDragHandler::OnEndDrag);
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    // A lifted finger leaves whatever it was over.
    HandleHover(pointer, nullptr);
}

void EventSystem::HandleHover(Pointer& pointer, SceneObject* target) {
    PointerEventData& data = pointer.data;
    SceneObject* entered = data.pointerEnter.get();
    if (!target || !entered) {
        // Moved to a local so that exit handlers cannot change the list being walked. `entered` is
        // also null when the entered object was destroyed; its remaining ancestors then get their
        // exits here and the new chain is entered in full.
        auto hovered = std::move(pointer.hovered);
        pointer.hovered.clear();
        for (const auto& ref : hovered)
            if (SceneObject* go = ref.get())
                Send<PointerExitHandler>(go, data, &PointerExitHandler::OnPointerExit);
        data.pointerEnter = nullptr;
        data.hovered.clear();
        if (!target) return;
        entered = nullptr;
    }
    if (entered == target) return;
    // Objects above both the old and the new target stay entered: from one button to another in
    // the same panel, the first exits and the second enters, while the panel gets neither event.
    SceneObject* common = CommonRoot(entered, target);
    if (entered) {
        for (Transform* t = entered->transform(); t; t = t->parent()) {
            SceneObject* go = t->sceneObject();
            if (go == common) break;
            Send<PointerExitHandler>(go, data, &PointerExitHandler::OnPointerExit);
            std::erase_if(pointer.hovered, [go](const Ref<SceneObject>& r) { return r.get() == go || !r; });
        }
    }
    data.pointerEnter = target;
    for (Transform* t = target->transform(); t; t = t->parent()) {
        SceneObject* go = t->sceneObject();
        if (go == common) break;
        Send<PointerEnterHandler>(go, data, &PointerEnterHandler::OnPointerEnter);
        pointer.hovered.emplace_back(go);
    }
    data.hovered = pointer.hovered;
}

}  // namespace engine
