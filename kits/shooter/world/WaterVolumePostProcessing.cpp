/*
 * Applies a chosen look to the camera and the scene's fog.
 */
#include "kits/shooter/world/WaterVolumePostProcessing.h"

#include "engine/render/Camera.h"

namespace MossgateFPS {

void WaterVolumePostProcessing::Use(const ViewProfile& chosen) {
    // Stores the address, so `chosen` must outlive this component's use of it.
    profile = &chosen;
    if (engine::Camera* camera = postProcessVolume ? postProcessVolume : engine::Camera::main())
        camera->tint = chosen.tint;
    engine::SceneLighting::SetFog(chosen.fog);
}

}  // namespace MossgateFPS
