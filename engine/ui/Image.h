#pragma once
// Image: a sprite, or a plain shape in its colour when it has none (rectangle, rounded rectangle or
// circle), stretched over its rectangle. A filled image draws only a share of itself (fill amount),
// swept horizontally, vertically or radially from a chosen origin.
#include <memory>
#include <string>

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    using FillMethod = engine::FillMethod;
    // The shape drawn when there is no sprite.
    enum class Shape { Rectangle, RoundedRectangle, Circle };
    // Fill origins by method (the int fillOrigin takes these values).
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // 0..1 share drawn by a filled image (values outside are clamped when drawn).
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Keeps the sprite's aspect inside the rectangle.
    bool preserveAspect = false;
    Shape shape = Shape::Rectangle;
    // Corner radius of the rounded rectangle, in canvas units.
    float cornerRadius = 8.0f;

    void Paint(Painter& painter, const GraphicPaint& paint) const override;

    std::string TypeName() const override { return "Image"; }

  private:
    void PaintShape(Painter& painter, const GraphicPaint& paint) const;
    void PaintFilledShape(Painter& painter, const GraphicPaint& paint, float amount) const;
    FillSpec fillSpec(float amount) const;
    // Where the sprite goes inside `area`, narrowed to its aspect when asked.
    Rect SpriteArea(const Rect& area) const;
};

}  // namespace engine
