/*
 * Registers a named start-up hook that writes 0 to "CurrentScore", the key NLPlayer reads when it
 * is created.
 */
#include "games/arcade/nightpilfer/NightpilferInstall.h"

#include "engine/core/Scenes.h"
#include "engine/store/Prefs.h"

namespace Nightpilfer {

void Install() {
    engine::Scenes::AddStartupHook("Nightpilfer.CurrentScore",
                                         [] { engine::Prefs::SetInt("CurrentScore", 0); });
}

}  // namespace Nightpilfer
