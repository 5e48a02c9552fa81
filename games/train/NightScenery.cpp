/*
 * Gives the night scenes one shared look. FogAndMoon sets the scene-wide fog and ambient light and
 * spawns the moon; AddCamera equips an object with a perspective camera. Both use kSky, so distant
 * shapes fade into the very colour the cameras clear to.
 */
#include "games/train/NightScenery.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"

namespace Rumbleton {

using namespace engine;

const Color NightScenery::kSky(0.04f, 0.05f, 0.1f, 1.0f);

Light* NightScenery::FogAndMoon(float fogDensity, Color ambient, Vector3 moonAngles) {
    Fog fog;
    fog.enabled = true;
    fog.color = kSky;
    fog.mode = FogMode::Exponential;
    fog.density = fogDensity;
    SceneLighting::SetFog(fog);
    SceneLighting::SetAmbientLight(ambient);
    SceneObject* moon = SceneObject::Create("Moon");
    moon->transform()->SetEulerAngles(moonAngles);
    auto* light = moon->AddComponent<Light>();
    light->color = Color(0.7f, 0.75f, 0.95f, 1.0f);
    light->shadows = LightShadows::Soft;
    return light;
}

// Culling mask and depth keep their defaults here; callers set them on the returned camera, as the
// gun and intro cameras do.
Camera* NightScenery::AddCamera(SceneObject* on, float fieldOfView, float farPlane) {
    auto* camera = on->AddComponent<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = fieldOfView;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = farPlane;
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = kSky;
    return camera;
}

}  // namespace Rumbleton
