/*
 * Loads the game scene by the number its NumScene entry stands for.
 */
#include "games/miningmerge/Splash.h"

#include "app/NumScene.h"

namespace Digfuse {

void Splash::NextScene() {
    engine::Scenes::LoadScene(static_cast<int>(NumScene::GameDigfuseScene));
}

}  // namespace Digfuse
