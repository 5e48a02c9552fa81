/*
 * Adds `speed` times the fixed step, so 90 makes a quarter turn per second.
 */
#include "games/colourgate/actors/RorateScript.h"

namespace Lumora::Modules::Orbshift {

void RorateScript::OnPhysicsStep() { transform()->Rotate(0, 0, speed * engine::Time::fixedDeltaTime()); }

}  // namespace Lumora::Modules::Orbshift
