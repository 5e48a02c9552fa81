#pragma once
// The train game's night: one sky colour for fog and cameras, exponential fog with a moon that
// casts soft shadows, and perspective cameras that clear to the sky.
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Light;
class SceneObject;
}  // namespace engine

namespace Rumbleton {

struct NightScenery {
    static const engine::Color kSky;

    // Sets the scene's fog and ambient light and adds the moon at `moonAngles`.
    static engine::Light* FogAndMoon(float fogDensity, engine::Color ambient, engine::Vector3 moonAngles);
    static engine::Camera* AddCamera(engine::SceneObject* on, float fieldOfView, float farPlane);
};

}  // namespace Rumbleton
