#include "games/miningmerge/Monster.h"

#include "games/miningmerge/GameController.h"
#include "games/miningmerge/Players.h"

namespace Digfuse {

void Monster::OnStart() {
    damage = health;
    max_health = health;
    Players_script = engine::Ref<Players>(engine::FindFirst<Players>());
    if (Players* side = Players_script.get()) players = engine::Ref<engine::SceneObject>(side->sceneObject());
    game_controller_script = engine::Ref<GameController>(engine::FindFirst<GameController>());
}

}  // namespace Digfuse
