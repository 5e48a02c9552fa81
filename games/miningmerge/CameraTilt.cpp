/*
 * Rewrites only the pitch, from the camera's current height, and keeps yaw and roll.
 */
#include "games/miningmerge/CameraTilt.h"

#include <algorithm>

namespace Digfuse {

float CameraTilt::PitchAt(float y) const {
    // Also keeps the division below from a zero or negative span.
    if (boardHeight <= digHeight) return digPitch;
    // With the defaults, y = 5.25 gives t = 0.5 and a pitch of 16.5 degrees.
    const float t = std::clamp((y - digHeight) / (boardHeight - digHeight), 0.0f, 1.0f);
    return digPitch + (boardPitch - digPitch) * t;
}

void CameraTilt::OnLateFrame() {
    engine::Transform* t = transform();
    const engine::Vector3 angles = t->eulerAngles();
    t->SetEulerAngles(engine::Vector3(PitchAt(t->position().y), angles.y, angles.z));
}

}  // namespace Digfuse
