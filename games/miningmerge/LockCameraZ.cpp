/*
 * Overwrites x alone; y and z pass through unchanged.
 */
#include "games/miningmerge/LockCameraZ.h"

namespace Digfuse {

void LockCameraZ::OnBodyStage(engine::FollowCamera&, engine::Vector3& rawPosition) {
    rawPosition.x = m_ZPosition;
}

}  // namespace Digfuse
