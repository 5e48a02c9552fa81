/*
 * Drains the shared detection amount by one per second and shows 0.33 of it as alpha and fill, so
 * 3 gives 0.99.
 */
#include "kits/shooter/ai/VisionUI.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace MossgateFPS {

float VisionUI::visionAmount = 0;

namespace {

[[maybe_unused]] const bool registered =
    engine::Statics::Register(&VisionUI::visionAmount, [] { VisionUI::visionAmount = 0; });

}  // namespace

void VisionUI::OnFrame() {
    if (visionAmount > 0) visionAmount -= engine::Time::deltaTime();
    if (eye != nullptr) eye->color = engine::Color(1, 1, 1, visionAmount * 0.33f);
    if (image != nullptr) image->fillAmount = visionAmount * 0.33f;
}

}  // namespace MossgateFPS
