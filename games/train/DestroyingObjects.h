#pragma once
// Destroys its object `waitingTime` seconds of scaled time after it starts.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Rumbleton {

class DestroyingObjects : public engine::Component {
  public:
    float waitingTime = 2.0f;

    void OnStart() override;

  private:
    engine::Routine DestroyLater();
};

}  // namespace Rumbleton
