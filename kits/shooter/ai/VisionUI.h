#pragma once
// The on-screen detection indicator: an eye that shows how close the strongest running detection is
// to noticing the player, fading as the detection ebbs.
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace MossgateFPS {

class VisionUI : public engine::Component {
  public:
    // Seconds of the strongest running detection; the visions raise it.
    static float visionAmount;
    engine::Image* image = nullptr;
    engine::Image* eye = nullptr;

    void OnFrame() override;
    std::string TypeName() const override { return "VisionUI"; }
};

}  // namespace MossgateFPS
