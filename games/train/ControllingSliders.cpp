/*
 * Rewrites the label from the slider each frame, using the Slider found on the same object at
 * start; if either is missing the text stays as it was.
 */
#include "games/train/ControllingSliders.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Rumbleton {

std::string ControllingSliders::Label(float value) {
    const float shown = value * 100.0f;
    // Casting NaN or infinity to int is undefined, so both read "0".
    if (!std::isfinite(shown)) return "0";
    return std::to_string(static_cast<int>(std::trunc(shown)));
}

void ControllingSliders::OnStart() {
    slider_ = GetComponent<engine::Slider>();
    if (!slider_) engine::Log::Warning("ControllingSliders: no slider on " + sceneObject()->name);
}

void ControllingSliders::OnFrame() {
    engine::Slider* slider = slider_.get();
    engine::Text* label = Value.get();
    if (!slider || !label) return;
    label->text = Label(slider->value());
}

}  // namespace Rumbleton
