#include "ads/Runner.h"

#include "ads/AdsManager.h"

namespace Orvik {

void Runner::Run() {
    engine::SceneObject::Create("[AdsManager]")->AddComponent<Ads::AdsManager>();
}

}  // namespace Orvik
