#include "engine/render/DrawContext.h"

#include <cmath>

namespace engine {

Affine2 DrawContext::LocalToPixel(const Matrix4x4& localToWorld) const {
    const Matrix4x4 m = view * localToWorld;
    const Affine2 local{m(0, 0), m(1, 0), m(0, 1), m(1, 1), m(0, 3), m(1, 3)};
    return viewToPixel * local;
}

Vector2 DrawContext::WorldToPixel(const Vector3& world) const {
    const Vector3 v = view.MultiplyPoint3x4(world);
    return viewToPixel.Apply({v.x, v.y});
}

float DrawContext::pixelsPerUnit() const { return std::sqrt(viewToPixel.c * viewToPixel.c + viewToPixel.d * viewToPixel.d); }

}  // namespace engine
