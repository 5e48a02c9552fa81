#pragma once
// A counted platform: its number falls by the weight standing on its top, and at 0 it travels to
// its destination; when the weight leaves it goes back, unless it may not return.
#include <cstdint>
#include <string>

#include "games/platformer/physics/ObjectWithCount.h"

namespace Tandemtrek {

class SelfMovableObject;

class PlatformCountController : public ObjectWithCount {
  public:
    bool canReturn = true;
    engine::Ref<SelfMovableObject> moveController;

    // The weight of the characters and boxes on the platform's top.
    std::int32_t GetForceFromPlayer() override;
    void OnRemainingCountChange();

    void OnCreate() override;
    void OnFrame() override;

    std::string TypeName() const override { return "PlatformCountController"; }
};

}  // namespace Tandemtrek
