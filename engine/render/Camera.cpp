/*
 * Finds the active cameras and converts points between screen, viewport and world space. Screen
 * conversions go through the viewport form, which rests on pixelRect for the area and on
 * HalfHeightAt for the visible size at a distance. Nothing is cached: each call reads the current
 * transform, screen size and camera fields, so results follow changes at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scalar.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Camera* Camera::main() {
    Camera* found = nullptr;
    World::ForEachComponent(
        [&](Component* c) {
            // The callback cannot stop the walk, so later components are skipped once a camera is
            // found.
            if (found) return;
            auto* camera = dynamic_cast<Camera*>(c);
            if (camera && camera->isActiveAndEnabled() && !camera->IsDestroyRequested() &&
                camera->CompareTag("MainCamera"))
                found = camera;
        },
        false);
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    World::ForEachComponent(
        [&](Component* c) {
            auto* camera = dynamic_cast<Camera*>(c);
            if (camera && camera->isActiveAndEnabled() && !camera->IsDestroyRequested()) cameras.push_back(camera);
        },
        false);
    // The stable sort keeps cameras of equal depth in the order the world listed them, so their
    // drawing order does not flicker.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Unit scale is put in on purpose, so a scaled camera object does not stretch the view.
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::projectionMatrix(float viewAspect) const {
    if (orthographic) {
        const float halfHeight = orthographicSize;
        const float halfWidth = halfHeight * viewAspect;
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, viewAspect, nearClipPlane, farClipPlane);
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Edges are clamped, not the size: on an 800 pixel wide screen a rect from -0.5 to 0.5 becomes
    // 0 to 400.
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f) * w;
    const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f) * h;
    const float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f) * w;
    const float y1 = std::clamp(rect.yMax(), 0.0f, 1.0f) * h;
    // An inverted rect collapses to zero size instead of a negative one, which the divisions
    // elsewhere test for.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    // Half the field of view spans centre to top edge: 60 degrees at distance 10 gives about 5.77.
    // A negative distance gives a negative result.
    return distance * std::tan(fieldOfView * 0.5f * math::Deg2Rad);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float halfHeight = HalfHeightAt(viewport.z);
    // Moves the origin to the view's centre and scales to world units: orthographic size 5, aspect
    // 2 and viewport (1, 0.5) give local (10, 0).
    const Vector3 local((viewport.x - 0.5f) * 2.0f * halfHeight * aspect(), (viewport.y - 0.5f) * 2.0f * halfHeight,
                        viewport.z);
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const float halfHeight = HalfHeightAt(local.z);
    // Under perspective a point level with the camera has no projection; the centre is returned to
    // avoid dividing by zero.
    if (halfHeight == 0.0f) return {0.5f, 0.5f, local.z};
    // For a perspective camera, points behind it come out mirrored with a negative z, so callers
    // must check z before using x and y.
    return {local.x / (2.0f * halfHeight * aspect()) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // The z of the input matters: with a perspective camera, z 0 gives the camera's own position.
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Transform* t = transform();
    if (orthographic) {
        // Orthographic rays are parallel, so the origin moves with the viewport point and lies on
        // the near plane.
        const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
        return Ray(origin, t->forward());
    }
    // Any positive distance would give the same direction; the ray starts at the camera, not at
    // the near plane. The z of the argument is ignored in both modes.
    const Vector3 through = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f});
    return Ray(t->position(), through - t->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
