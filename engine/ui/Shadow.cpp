/*
 * Repaints a graphic through its own Paint with an altered copy of the paint data, leaving the
 * caller's data untouched.
 */
#include "engine/ui/Shadow.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Shadow::PaintCopy(Painter& painter, const Graphic& graphic, const GraphicPaint& paint,
                       Vector2 offset) const {
    GraphicPaint copy = paint;
    // The distance is scaled with the quad: 2 units at scale 1.5 shift the copy by 3.
    copy.quad = paint.quad.Offset(offset * paint.scale);
    copy.color = effectColor;
    // Alphas multiply: an effect at 0.5 on a graphic at 0.4 paints at 0.2.
    if (useGraphicAlpha) copy.color.a *= paint.color.a;
    graphic.Paint(painter, copy);
}

void Shadow::PaintEffect(Painter& painter, const Graphic& graphic, const GraphicPaint& paint) const {
    PaintCopy(painter, graphic, paint, effectDistance);
}

void Outline::PaintEffect(Painter& painter, const Graphic& graphic, const GraphicPaint& paint) const {
    const Vector2 d = effectDistance;
    for (const Vector2 offset :
         {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)})
        PaintCopy(painter, graphic, paint, offset);
}

}  // namespace engine
