#pragma once
// A cell of the daily reward calendar: claimed, claimable or locked, from the open-day and claimed
// counters. The state is recomputed whenever the cell's object is activated and when asked.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"

class KVXDailyItem : public engine::Component {
  public:
    // One row of the reward table.
    struct DailyRewardItemData {
        int Day = 0;
        std::string RewardName;
        std::shared_ptr<const engine::Sprite> Icon;
        int Amount = 0;
    };
    enum class State { Locked, Claimable, Claimed };

    int Day = 0;
    engine::Ref<engine::SceneObject> inActiveDaily;
    engine::Ref<engine::SceneObject> activeDaily;
    engine::Ref<engine::SceneObject> receviedDaily;
    std::function<void(KVXDailyItem*)> claimedCallback;

    void OnEnabled() override;
    // Shows exactly one of the three state objects.
    virtual void UpdateUI();
    virtual void SetUp(const DailyRewardItemData& /*data*/, std::function<void(KVXDailyItem*)> /*callback*/) {
    }

    int ClaimedDay() const;
    int OpenGameCount() const;
    // The state from the counters now; locked, with a log line, when no daily reward manager is there.
    State CurrentState() const;

    std::string TypeName() const override { return "KVXDailyItem"; }
};
