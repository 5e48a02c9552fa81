#pragma once
// The look of the view in and out of the water: a camera tint and the scene's fog for each.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/SceneLighting.h"

namespace engine {
class Camera;
}

namespace MossgateFPS {

struct ViewProfile {
    engine::Color tint = engine::Color::clear;
    engine::Fog fog;
};

class WaterVolumePostProcessing : public engine::Component {
  public:
    // The camera that takes the tint; the main camera when unset.
    engine::Camera* postProcessVolume = nullptr;
    ViewProfile standard;
    ViewProfile water;
    const ViewProfile* profile = nullptr;

    void Use(const ViewProfile& chosen);
    std::string TypeName() const override { return "WaterVolumePostProcessing"; }
};

}  // namespace MossgateFPS
