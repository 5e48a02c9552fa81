/*
 * Adds Runner::Run to the engine's start-up hooks under a fixed name.
 */
#include "ads/AdsInstall.h"

#include "ads/Runner.h"
#include "engine/core/Scenes.h"

namespace Orvik::Ads {

void Install() {
    engine::Scenes::AddStartupHook("Orvik.Runner.Run", [] { Runner::Run(); });
}

}  // namespace Orvik::Ads
