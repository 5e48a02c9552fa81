#pragma once
// Stand-in for a rail vehicle's control panel: an acceleration slider and a brake slider (0 to 1)
// whose values it hands to its locomotive every frame, and the engine switch.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Locomotive;
class Slider;

class TrainControlPanel : public Component {
  public:
    Ref<Locomotive> locomotive;
    Ref<Slider> accelerationSlider;
    Ref<Slider> brakeSlider;

    // Switches the locomotive's engines on or off.
    void ToggleEngine();

    void OnFrame() override;
};

}  // namespace engine
