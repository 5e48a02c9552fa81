/*
 * Turns a graphic's rectangle into a screen quad, used both to test pointer hits and to draw; Draw
 * mixes colour, tint and group alpha, lets enabled Shadow components paint, then calls the
 * subclass's Paint.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return sceneObject()->GetComponentInParent<Canvas>();
}

void Graphic::CrossFadeColor(const Color& target, float /*duration*/, bool /*ignoreTimeScale*/,
                             bool useAlpha) {
    tint_ = Color(target.r, target.g, target.b, useAlpha ? target.a : tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) {
    tint_.a = alpha;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && ScreenQuad::Of(*rt).Contains(screenPoint);
}

void Graphic::Draw(Painter& painter, float groupAlpha) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    GraphicPaint paint;
    paint.quad = ScreenQuad::Of(*rt);
    if (!paint.quad.valid) return;
    // Screen pixels per canvas unit, read off the left edge so that rotation and projection count.
    const float height = rt->rect().height;
    // A rectangle 50 units high whose left edge spans 100 pixels gives a scale of 2; a height of
    // zero falls back to 1 instead of dividing by it.
    paint.scale =
        height > 0.0f ? Vector2::Distance(paint.quad.corners[0], paint.quad.corners[1]) / height : 1.0f;
    paint.color = color * tint_;
    paint.color.a *= groupAlpha;
    // Effects go first so that the graphic's own shape lands on top of them.
    for (const auto* effect : GetComponents<Shadow>())
        if (effect->enabled()) effect->PaintEffect(painter, *this, paint);
    Paint(painter, paint);
}

}  // namespace engine
