#pragma once
// The leave-the-train volume over the cars: when the player's collider leaves it, the
// locomotive's engines stop.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Locomotive;
}

namespace Rumbleton {

class ManagerTrain;

class ControllingPP : public engine::Component {
  public:
    engine::Ref<engine::Locomotive> ControllerTrain;
    engine::Ref<ManagerTrain> TrainController;

    void OnOverlapEnd(engine::Collider* other) override;
};

}  // namespace Rumbleton
