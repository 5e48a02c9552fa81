/*
 * Hands a new target to the FollowCamera found on the same object at start; without that rig only
 * FirstShovel records the change.
 */
#include "games/miningmerge/CameraFolloe.h"

namespace Digfuse {

void CameraFolloe::OnStart() {
    rig = engine::Ref<engine::FollowCamera>(GetComponent<engine::FollowCamera>());
}

void CameraFolloe::ChangeFirstShovel(engine::Transform* NewShovl) {
    FirstShovel = engine::Ref<engine::Transform>(NewShovl);
    if (engine::FollowCamera* r = rig.get()) r->Follow = engine::Ref<engine::Transform>(NewShovl);
}

}  // namespace Digfuse
