/*
 * Adds kicks to the local rotation and eases it back to identity each frame, so quick kicks pile
 * up.
 */
#include "kits/shooter/player/Recoil.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace MossgateFPS {

void Recoil::AddRecoil(float x, float y, float z) {
    transform()->SetLocalRotation(transform()->localRotation() * engine::Quaternion::Euler(x, y, z));
}

void Recoil::OnFrame() {
    // At speed 2 and 0.02 seconds, 4% of the remaining angle goes each frame.
    transform()->SetLocalRotation(engine::Quaternion::Slerp(transform()->localRotation(),
                                                            engine::Quaternion::identity,
                                                            engine::Time::deltaTime() * recoilReleaseSpeed));
}

}  // namespace MossgateFPS
