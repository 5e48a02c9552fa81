#pragma once
// The game-over screen's ad: one rewarded offer when the screen shows (it pays nothing; either
// answer is only logged), and two buttons that ask for a rewarded ad or an interstitial.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

namespace Rumbleton {

class AdsController : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> GameOver;
    // The offer is still to be made.
    bool GameOverActive = true;

    void RewardAds();
    void ShowInterstitial_Ads();

    void OnFrame() override;

  private:
    bool waiting_ = false;
};

}  // namespace Rumbleton
