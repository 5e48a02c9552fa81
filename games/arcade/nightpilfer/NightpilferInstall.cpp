#include "games/arcade/nightpilfer/NightpilferInstall.h"

#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"

namespace Nightpilfer {

void Install() {
    engine::SceneManager::AddStartupHook("Nightpilfer.CurrentScore",
                                         [] { engine::PlayerPrefs::SetInt("CurrentScore", 0); });
}

}  // namespace Nightpilfer
