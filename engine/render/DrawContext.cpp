/*
 * Projects transforms and points to target pixels, going through camera space and then
 * viewToPixel, with a division by distance for perspective cameras.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

Affine2 DrawContext::LocalToPixel(const Matrix4x4& localToWorld) const {
    const Matrix4x4 m = view * localToWorld;
    // One distance, that of the local origin, serves the whole plane: at 4 units all is drawn at a
    // quarter size. The floor avoids dividing by zero or flipping the image behind the camera.
    const float s = perspective ? 1.0f / std::max(m(2, 3), 1e-6f) : 1.0f;
    const Affine2 local{m(0, 0) * s, m(1, 0) * s, m(0, 1) * s, m(1, 1) * s, m(0, 3) * s, m(1, 3) * s};
    return viewToPixel * local;
}

Vector2 DrawContext::WorldToPixel(const Vector3& world) const {
    const Vector3 v = view.MultiplyPoint3x4(world);
    if (perspective) {
        const float s = 1.0f / std::max(v.z, 1e-6f);
        return viewToPixel.Apply({v.x * s, v.y * s});
    }
    return viewToPixel.Apply({v.x, v.y});
}

float DrawContext::pixelsPerUnitAt(const Vector3& world) const {
    if (!perspective) return pixelsPerUnit();
    return pixelsPerUnit() / std::max(view.MultiplyPoint3x4(world).z, 1e-6f);
}

// The length of the mapped y axis stays positive even when viewToPixel flips y.
float DrawContext::pixelsPerUnit() const { return std::sqrt(viewToPixel.c * viewToPixel.c + viewToPixel.d * viewToPixel.d); }

}  // namespace engine
