/*
 * Adds a small local turn each frame, scaled by frame time so the speed does not depend on the
 * frame rate.
 */
#include "kits/shooter/props/HeliRotor.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace MossgateFPS {

void HeliRotor::OnFrame() {
    transform()->SetLocalRotation(transform()->localRotation() *
                                  engine::Quaternion::Euler(0, speed * engine::Time::deltaTime(), 0));
}

}  // namespace MossgateFPS
