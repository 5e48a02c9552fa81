/*
 * Reads the sliders each frame and passes their values to the locomotive, while the engine switch
 * acts only when ToggleEngine is called.
 */
#include "engine/services/TrainControlPanel.h"

#include "engine/core/Log.h"
#include "engine/services/Locomotive.h"
#include "engine/ui/Slider.h"

namespace engine {

void TrainControlPanel::ToggleEngine() {
    Locomotive* train = locomotive.get();
    if (!train) {
        Log::Warning("TrainControlPanel: no locomotive to switch");
        return;
    }
    train->SetEnginesOn(!train->enginesOn());
}

void TrainControlPanel::OnFrame() {
    Locomotive* train = locomotive.get();
    if (!train) return;
    // Each slider is checked by itself, so a panel with only one still works it.
    if (Slider* slider = accelerationSlider.get()) train->SetThrottle(slider->value());
    if (Slider* slider = brakeSlider.get()) train->SetBrake(slider->value());
}

}  // namespace engine
