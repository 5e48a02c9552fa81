#include "games/miningmerge/Warrior.h"

#include "games/miningmerge/GameController.h"
#include "games/miningmerge/Players.h"

namespace Digfuse {

void Warrior::OnStart() {
    anim = engine::Ref<engine::Animator>(sceneObject()->GetComponentInChildren<engine::Animator>(true));
    active = true;
    max_health = health;
    Players_script = engine::Ref<Players>(engine::FindFirst<Players>());
    game_controller_script = engine::Ref<GameController>(engine::FindFirst<GameController>());
}

}  // namespace Digfuse
