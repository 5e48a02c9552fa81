/*
 * Derives one visual state from interactability and two pointer flags, and fades the target
 * graphic to that state's colour. The pointer handlers only record whether the left button is down
 * and whether the pointer is inside. The state itself is not stored: UpdateVisual works it out
 * afresh each time.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectAt(gameObject()).interactable;
}

// The order of the tests is the priority: disabled beats pressed, and pressed beats highlighted.
// Pressed needs both flags, so dragging out with the button held shows Normal, and coming back in
// shows Pressed again.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisual() {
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

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = true;
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    UpdateVisual();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UpdateVisual();
}

// Clears both flags so that a press or hover cut short by disabling is not still in force on the
// next enable. The zero-length fade to white takes the state's tint off the graphic.
void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    Graphic* graphic = targetGraphic.get();
    if (graphic && transition == Transition::ColorTint) graphic->CrossFadeColor(Color::white, 0, true, true);
}

// Interactability can change through a plain field or a CanvasGroup without any call here, so the
// state is worked out again every frame.
void Selectable::LateUpdate() {
    UpdateVisual();
}

}  // namespace engine
