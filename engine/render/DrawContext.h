#pragma once
// What a renderer needs to draw itself for one camera: the target, the camera's viewport and the
// mapping from world space to the target's pixels (orthographic: world x-y onto the screen; through
// a perspective camera a flat renderer is drawn at the scale of its own distance).
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/render/Affine2.h"
#include "engine/render/Framebuffer.h"

namespace engine {

struct DrawContext {
    Framebuffer& target;
    // The camera's viewport in pixels; nothing is drawn outside it.
    PixelRect clip;
    // World to camera space (camera position and rotation, no scale).
    Matrix4x4 view;
    // Camera-space x-y to pixels (perspective: x and y over the distance).
    Affine2 viewToPixel;
    // Framebuffer pixels per logical screen pixel (text sizes).
    float scale = 1.0f;
    bool perspective = false;

    // A transform's local x-y plane to pixels (rotations out of the plane foreshorten).
    Affine2 LocalToPixel(const Matrix4x4& localToWorld) const;
    Affine2 LocalToPixel(const Transform& transform) const { return LocalToPixel(transform.localToWorldMatrix()); }
    Vector2 WorldToPixel(const Vector3& world) const;
    // Pixels per world unit along the screen's vertical (orthographic cameras).
    float pixelsPerUnit() const;
    // The same at a point of the world (its distance counts through a perspective camera).
    float pixelsPerUnitAt(const Vector3& world) const;
};

}  // namespace engine
