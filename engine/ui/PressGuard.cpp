/*
 * Accepts a press made at least `delay` unscaled seconds after the last enabling.
 */
#include "engine/ui/PressGuard.h"

#include "engine/core/Time.h"

namespace engine {

bool PressGuard::Accepts(float pressTime) const {
    return pressTime >= shownAt_ + delay;
}

void PressGuard::OnEnabled() {
    shownAt_ = Time::unscaledTime();
}

}  // namespace engine
