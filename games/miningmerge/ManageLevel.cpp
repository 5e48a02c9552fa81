/*
 * Looks for the enemy side on waking and, if that found none, once more on the first frame. Each
 * non-empty list replaces the side's own, while an empty one leaves it as it was.
 */
#include "games/miningmerge/ManageLevel.h"

#include "games/miningmerge/Enemies.h"

namespace Digfuse {

void ManageLevel::OnCreate() {
    enemies_script = engine::Ref<Enemies>(engine::FindFirst<Enemies>());
}

void ManageLevel::OnStart() {
    if (!enemies_script) enemies_script = engine::Ref<Enemies>(engine::FindFirst<Enemies>());
    Enemies* side = enemies_script.get();
    if (side == nullptr) {
        engine::Log::Warning("Digfuse: no enemy side in the scene; the level's units are not handed over");
        return;
    }
    if (!list_monster.empty()) side->list_active_monsters = list_monster;
    if (!list_warrior.empty()) side->list_active_warriors = list_warrior;
}

}  // namespace Digfuse
