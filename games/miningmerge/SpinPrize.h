#pragma once
// SpinPrize: the reward bar of an end panel. An arrow sweeps back and forth between two limits; the
// zone under it sets the multiplier shown on the level's earnings. Claim asks for a rewarded video
// and, once it is watched, pays the earnings again (multiplier - 1) times; no-thanks asks for an
// interstitial. Both reload the game scene at the level the fight left.
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace Digfuse {

class SpinPrize : public engine::Component {
  public:
    engine::Ref<engine::Transform> arrow;
    float speed_arrow = 300.0f;
    float min_dist_arrow = -250.0f;
    float max_dist_arrow = 250.0f;
    engine::Ref<engine::Text> coin_text;
    engine::Vector2 direction = engine::Vector2::right;
    bool active = true;
    int total_earning = 0;
    int multi = 0;

    void OnStart() override;
    void OnFrame() override;

    void button_Claim();
    void button_NoThanks();

    // The multiplier of the zone at arrow x; outside every zone the current one stays.
    static int MultiplierAt(float x, int current);
    // Whether a claim is waiting for its video or its answer.
    bool claimPending() const { return claimPending_; }

  private:
    engine::Routine Claim();
    static void Reload();

    bool claimPending_ = false;
};

}  // namespace Digfuse
