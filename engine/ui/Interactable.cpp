/*
 * Keeps two pointer flags and derives the control's state from them each time it is asked for, so
 * no stored state can go stale. The pointer handlers change a flag and then call UpdateVisual,
 * which maps the state to a colour and passes it to the target graphic. OnLateFrame repeats that
 * call to pick up changes that arrive without a pointer event, such as a canvas group being
 * switched off.
 */
#include "engine/ui/Interactable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Interactable::IsInteractable() const {
    return interactable && CanvasGroup::EffectAt(sceneObject()).interactable;
}

Interactable::SelectionState Interactable::currentSelectionState() const {
    // The order sets the priority: disabled hides the pointer flags, and a press counts only while
    // the pointer is inside. Dragging off a held control shows Normal, and dragging back shows
    // Pressed again.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Interactable::UpdateVisual() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic || transition != Transition::ColorTint) return;
    Color tint = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Normal:
            break;
    }
    graphic->CrossFadeColor(tint * colors.colorMultiplier, colors.fadeDuration, true, true);
}

void Interactable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The flag is recorded even while the control is not interactable; currentSelectionState masks
    // it.
    pointerDown_ = true;
    UpdateVisual();
}

void Interactable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    UpdateVisual();
}

void Interactable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    UpdateVisual();
}

void Interactable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    UpdateVisual();
}

void Interactable::OnCreate() {
    // A target chosen beforehand is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Interactable::OnEnabled() {
    UpdateVisual();
}

void Interactable::OnDisabled() {
    // Clearing both flags keeps an old press or hover from showing when the control is enabled
    // again. White with no duration then takes the tint off the graphic.
    pointerDown_ = false;
    pointerInside_ = false;
    Graphic* graphic = targetGraphic.get();
    if (graphic && transition == Transition::ColorTint) graphic->CrossFadeColor(Color::white, 0, true, true);
}

void Interactable::OnLateFrame() {
    UpdateVisual();
}

}  // namespace engine
