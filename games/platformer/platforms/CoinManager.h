#pragma once
// The coins of a stage: counts them when the stage wakes and keeps the stage key hidden until the
// last one is taken. One per stage; a stage played again takes over from the copy of the stage
// being removed.
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class CoinManager : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> key;
    std::int32_t remainingCoins = 0;

    // The live instance, or null.
    static CoinManager* Instance();

    void TakeCoin();

    void OnCreate() override;
    void OnDestroyed() override;

    std::string TypeName() const override { return "CoinManager"; }

  private:
    // The stage this manager belongs to: its topmost ancestor.
    engine::Transform* Stage() const;
};

}  // namespace Tandemtrek
