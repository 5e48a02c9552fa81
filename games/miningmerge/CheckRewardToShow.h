#pragma once
// CheckRewardToShow: shows its object only when a rewarded ad is ready, tested once. The test waits
// for game time to run, since time stands still while an ad is up and nothing reports ready then.
#include "engine/core/Engine.h"

namespace Digfuse {

class CheckRewardToShow : public engine::Component {
  public:
    void OnStart() override;
    void OnFrame() override;
    bool tested() const { return tested_; }

  private:
    void Test();
    bool tested_ = false;
};

}  // namespace Digfuse
