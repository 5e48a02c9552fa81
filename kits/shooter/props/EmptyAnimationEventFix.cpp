/*
 * Registers an empty handler by name, so the event finds a receiver.
 */
#include "kits/shooter/props/EmptyAnimationEventFix.h"

namespace MossgateFPS {

void EmptyAnimationEventFix::OnCreate() {
    RegisterMethod("PlayFootstep", [this] { PlayFootstep(); });
}

}  // namespace MossgateFPS
