#pragma once
// A scroll view inside another one (a horizontal list in a vertical page): on the first drag event of
// each drag it decides whose drag it is; a drag along the outer view's axis goes to the outer view
// for the whole drag, any other stays with this one. Only the left button (or a touch) drags.
#include <string>

#include "engine/ui/ScrollRect.h"

class KVXInnerScrollRect : public engine::ScrollRect {
  public:
    // The nearest scroll view among the ancestors, found on the first frame.
    engine::Ref<engine::ScrollRect> outerScroll;
    // The current drag goes to the outer view.
    bool sendToOuter = false;
    // The next drag event is the first of a drag.
    bool enteringDrag = false;

    void OnStart() override;
    void OnPotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    std::string TypeName() const override { return "KVXInnerScrollRect"; }

    engine::ScrollRect* FindParentScrollView() const;
};
