#pragma once
// Graphic: the base of everything a canvas draws (images, texts). It has a colour, can be hit by
// pointers (raycastTarget), and carries a tint that controls (button states, toggles) fade over it.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/ScreenQuad.h"

namespace engine {

class Canvas;
class Painter;
class RectTransform;

// What a graphic paints with this frame.
struct GraphicPaint {
    ScreenQuad quad;
    // Colour, tint and group alpha combined.
    Color color;
    // Canvas units to screen pixels (font sizes scale by it).
    float scale = 1.0f;
};

class Graphic : public Component {
  public:
    Color color = Color::white;
    // Pointers hit this graphic (and so the controls above it).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // Tint over `color`, set by controls; changes take effect at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color tint() const { return tint_; }

    // Whether a screen point hits this graphic (its rectangle on screen).
    virtual bool Raycast(Vector2 screenPoint) const;
    // Draws this graphic and its shadow or outline effects.
    void Draw(Painter& painter, float groupAlpha) const;
    // Paints the graphic's own shape at `paint`.
    virtual void Paint(Painter& painter, const GraphicPaint& paint) const = 0;

    std::string TypeName() const override { return "Graphic"; }

  protected:
    Graphic() = default;

  private:
    Color tint_ = Color::white;
};

}  // namespace engine
