#pragma once
// Camera: draws the world renderers of its culling mask into its viewport of the screen. Orthographic
// (the 2D games): `orthographicSize` is half the visible height in world units, the width follows the
// screen's aspect. Perspective (the 3D games): `fieldOfView` degrees from the bottom of the view to
// the top, between the near and far planes. Screen points are logical pixels (origin bottom left,
// y up); viewport points are 0..1; the z of a screen or viewport point is the distance along the
// camera's forward axis.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

enum class ClearMode { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;
    // Vertical field of view in degrees (perspective cameras).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Alpha is ignored when clearing: the screen is opaque.
    Color backgroundColor{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 0.0f};
    // Skybox clears like SolidColor (there is no sky); Depth keeps the picture and clears only the
    // depth, so this camera's meshes draw over everything before it (a weapon over the world).
    ClearMode clearFlags = ClearMode::Skybox;
    // Cameras draw in ascending depth.
    float depth = 0.0f;
    // Layers this camera draws (bit per object layer).
    std::int32_t cullingMask = -1;
    // Normalised viewport on the screen.
    Rect rect{0, 0, 1, 1};
    // A colour laid over everything this camera drew, by its alpha (clear: none).
    Color tint = Color::clear;
    // Drawn into a UI rectangle by a camera view (a minimap) instead of onto the screen.
    bool drawsIntoUi = false;

    // The first enabled camera on an active object tagged "MainCamera", or none.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order.
    static std::vector<Camera*> allCameras();

    // World to camera space (the camera's position and rotation; scale ignored).
    Matrix4x4 worldToCameraMatrix() const;
    // Camera space to clip space for a viewport of `viewAspect` (width over height).
    Matrix4x4 projectionMatrix(float viewAspect) const;

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    std::string TypeName() const override { return "Camera"; }

private:
    // Half the visible extent at `distance` along forward: (half width, half height).
    float HalfHeightAt(float distance) const;
};

}  // namespace engine
