/*
 * Lets two nested scroll views share one gesture. Both are told of the press and the beginning of
 * a drag; the first OnDrag then picks one by direction and ends the drag on the other.
 * `sendToOuter` holds that choice for the following events until OnEndDrag clears it.
 */
#include "framework/KVXInnerScrollRect.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

bool LeftButton(const engine::PointerEventData& eventData) {
    return eventData.button == engine::PointerEventData::InputButton::Left;
}

}  // namespace

void KVXInnerScrollRect::OnStart() {
    ScrollRect::OnStart();
    outerScroll = FindParentScrollView();
}

engine::ScrollRect* KVXInnerScrollRect::FindParentScrollView() const {
    // The search starts at the parent, otherwise this view would find itself.
    for (engine::Transform* at = transform()->parent(); at; at = at->parent())
        if (auto* scroll = at->sceneObject()->GetComponent<engine::ScrollRect>()) return scroll;
    return nullptr;
}

void KVXInnerScrollRect::OnPotentialDrag(engine::PointerEventData& eventData) {
    if (outerScroll) outerScroll->OnPotentialDrag(eventData);
    ScrollRect::OnPotentialDrag(eventData);
}

void KVXInnerScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!LeftButton(eventData)) return;
    enteringDrag = true;
    // The direction is not known yet, so both views begin; the one not chosen gets its OnEndDrag
    // from the first OnDrag.
    if (outerScroll) outerScroll->OnBeginDrag(eventData);
    ScrollRect::OnBeginDrag(eventData);
}

void KVXInnerScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (!LeftButton(eventData)) return;
    if (enteringDrag && outerScroll) {
        const float dx = std::abs(eventData.pressPosition.x - eventData.position.x);
        const float dy = std::abs(eventData.pressPosition.y - eventData.position.y);
        // From a press at (100, 100) to (104, 120), dx is 4 and dy 20, so the drag is vertical; an
        // outer view with `horizontal` off matches and takes it. Equal distances count as
        // vertical.
        const bool dragHorizontal = dx > dy;
        if (dragHorizontal == outerScroll->horizontal) {
            sendToOuter = true;
            ScrollRect::OnEndDrag(eventData);
        } else if (sendToOuter) {
            ScrollRect::OnEndDrag(eventData);
        } else {
            outerScroll->OnEndDrag(eventData);
        }
    }
    enteringDrag = false;
    if (sendToOuter && outerScroll) {
        outerScroll->OnDrag(eventData);
        return;
    }
    ScrollRect::OnDrag(eventData);
}

void KVXInnerScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    if (!LeftButton(eventData)) return;
    if (sendToOuter) {
        if (outerScroll) outerScroll->OnEndDrag(eventData);
        sendToOuter = false;
    }
    ScrollRect::OnEndDrag(eventData);
}
