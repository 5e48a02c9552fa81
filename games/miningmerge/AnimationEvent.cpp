/*
 * Registers two methods by name and passes each call on to the Warrior found among the parents at
 * the start; without one, the calls do nothing.
 */
#include "games/miningmerge/AnimationEvent.h"

#include "games/miningmerge/Warrior.h"

namespace Digfuse {

void AnimationEvent::OnCreate() {
    // These names must match the clip's events.
    RegisterMethod("active_arrow", [this] { active_arrow(); });
    RegisterMethod("fight_arrow", [this] { fight_arrow(); });
}

void AnimationEvent::OnStart() {
    warrior = engine::Ref<Warrior>(sceneObject()->GetComponentInParent<Warrior>());
}

void AnimationEvent::active_arrow() {
    if (Warrior* w = warrior.get()) w->active_arrow();
}

void AnimationEvent::fight_arrow() {
    if (Warrior* w = warrior.get()) w->fight_arrow();
}

}  // namespace Digfuse
