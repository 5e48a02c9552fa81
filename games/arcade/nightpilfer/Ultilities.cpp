/*
 * Restarts whichever scene is running by asking for the active scene's name, so no scene is fixed
 * here.
 */
#include "games/arcade/nightpilfer/Ultilities.h"

#include "engine/core/Scenes.h"

namespace Nightpilfer {

void Ultilities::RestartButtonClick() {
    engine::Scenes::LoadScene(engine::Scenes::GetActiveScene().name);
}

}  // namespace Nightpilfer
