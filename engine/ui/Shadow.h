#pragma once
// Shadow: paints its graphic once more, offset and in the effect colour, beneath it. Outline paints
// four such copies around it.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Graphic;
class Painter;
struct GraphicPaint;

class Shadow : public Component {
  public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    // In canvas units; y up.
    Vector2 effectDistance{1.0f, -1.0f};
    // The effect fades with its graphic.
    bool useGraphicAlpha = true;

    virtual void PaintEffect(Painter& painter, const Graphic& graphic, const GraphicPaint& paint) const;

    std::string TypeName() const override { return "Shadow"; }

  protected:
    void PaintCopy(Painter& painter, const Graphic& graphic, const GraphicPaint& paint, Vector2 offset) const;
};

class Outline : public Shadow {
  public:
    void PaintEffect(Painter& painter, const Graphic& graphic, const GraphicPaint& paint) const override;

    std::string TypeName() const override { return "Outline"; }
};

}  // namespace engine
