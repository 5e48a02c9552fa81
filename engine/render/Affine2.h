#pragma once
// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty), the drawing code's way of carrying a
// local-to-pixel transform.
#include "engine/core/Vector2.h"

namespace engine {

struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    // Largest stretch of a unit vector, used to pick outline detail and line widths.
    float maxScale() const;
    // The identity when this map is singular.
    Affine2 inverse() const;
    // (this * other) applies `other` first.
    Affine2 operator*(const Affine2& other) const;

    static Affine2 Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Maps the rectangle (x0, y0)-(x1, y1) onto (u0, v0)-(u1, v1) axis by axis.
    static Affine2 RectToRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1);
};

}  // namespace engine
