#pragma once
// Interactable: the base of controls a pointer can press (button, toggle, slider, dropdown). It knows
// whether it is interactable (its own flag and the canvas groups above it) and tints its target
// graphic for its state: normal, highlighted (pointer over it), pressed, or disabled.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    // Kept for scene data; tints change at once.
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }
};

class Interactable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
  public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic tinted by state and hit by pointers; the first graphic on this object by default.
    Ref<Graphic> targetGraphic;

    Graphic* image() const { return targetGraphic.get(); }
    bool IsActive() const { return isActiveAndEnabled(); }
    // Its own flag and every canvas group above it allow input.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    std::string TypeName() const override { return "Selectable"; }

    // Applies the tint of the current state to the target graphic.
    void UpdateVisual();

  protected:
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

  private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
