#include "games/arcade/nightpilfer/Ultilities.h"

#include "engine/core/SceneManager.h"

namespace Nightpilfer {

void Ultilities::RestartButtonClick() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace Nightpilfer
