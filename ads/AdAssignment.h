#pragma once
// The older ad layer's entry, used by the co-op platformer and the mining merge game: banner,
// interstitial and rewarded requests with a placement name, and the consent setter. A request stops
// game time and pauses the audio listener while its ad is up, and restores both when it is answered.
#include <functional>
#include <string>

#include "ads/tools/PersistentSingleton.h"
#include "engine/core/Engine.h"

class AdAssignment : public Tools::PersistentSingleton<AdAssignment> {
  public:
    // The banner shows as soon as the layer is first used.
    void OnStart() override;

    void ShowBanner();
    // Only logs; the banner stays.
    void HideBanner();
    // `where` and `level` change nothing.
    void ShowInterstitial(const std::string& where = "", int level = 0);
    void ShowRewardedVideo(std::function<void()> onComplete, std::function<void()> onFail = nullptr,
                           const std::string& where = "", int level = 0);
    void LoadRewardedVideo() {}
    // Passes the player's answer to the ad service at once.
    void SetConsent(bool gdpr);
};
