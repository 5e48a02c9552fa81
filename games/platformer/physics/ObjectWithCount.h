#pragma once
// A puzzle object that shows a number, starting at its weight, which falls as characters push it or
// stand on it. Subclasses say how the characters' force on it is counted.
#include <cstdint>
#include <string>

#include "engine/render/WorldText.h"
#include "games/platformer/physics/WeightController.h"

namespace Tandemtrek {

class ObjectWithCount : public WeightController {
  public:
    // The label among the object's children, found on first use.
    engine::Ref<engine::WorldText> thisText;
    std::int32_t CurrentTotalForce = 0;
    std::int32_t TotalCount = 0;
    std::int32_t RemainingCount = 0;

    void OnStart() override;
    // The signed force the characters apply to the object.
    virtual std::int32_t GetForceFromPlayer() = 0;
    void ChangeBoxNumber(int number);

    std::string TypeName() const override { return "ObjectWithCount"; }
};

}  // namespace Tandemtrek
