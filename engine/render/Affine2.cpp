/*
 * Implements the matrix algebra of the 2D affine map: composing, inverting and fitting one
 * rectangle to another.
 */
#include "engine/render/Affine2.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Affine2::maxScale() const {
    return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
}

Affine2 Affine2::inverse() const {
    const float det = determinant();
    // The limit is absolute: a uniform scale below about 1e-6 already counts as singular.
    if (std::fabs(det) < 1e-12f) return {};
    const float inv = 1.0f / det;
    Affine2 r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The inverse must undo the translation in its own scale: scale 2 with tx 6 gives r.a 0.5 and
    // r.tx -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine2 Affine2::RectToRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    // A source side of zero length gets scale 0, so it maps to u0. Otherwise 10..20 onto 100..140
    // gives sx 4 and tx 60.
    const float sx = (x1 != x0) ? (u1 - u0) / (x1 - x0) : 0.0f;
    const float sy = (y1 != y0) ? (v1 - v0) / (y1 - y0) : 0.0f;
    return {sx, 0, 0, sy, u0 - x0 * sx, v0 - y0 * sy};
}

}  // namespace engine
