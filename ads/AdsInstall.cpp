#include "ads/AdsInstall.h"

#include "ads/Runner.h"
#include "engine/core/SceneManager.h"

namespace Orvik::Ads {

void Install() {
    engine::SceneManager::AddStartupHook("Orvik.Runner.Run", [] { Runner::Run(); });
}

}  // namespace Orvik::Ads
