#pragma once
// The pointer event interfaces a component implements to receive events from the event system.
// A component gets an event only while it is enabled and its object active.
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
};

class PointerEnterHandler : public virtual PointerHandler {
  public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class PointerExitHandler : public virtual PointerHandler {
  public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class PointerDownHandler : public virtual PointerHandler {
  public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class PointerUpHandler : public virtual PointerHandler {
  public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class PointerClickHandler : public virtual PointerHandler {
  public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class PotentialDragHandler : public virtual PointerHandler {
  public:
    virtual void OnPotentialDrag(PointerEventData& eventData) = 0;
};

class BeginDragHandler : public virtual PointerHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class DragHandler : public virtual PointerHandler {
  public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class EndDragHandler : public virtual PointerHandler {
  public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
