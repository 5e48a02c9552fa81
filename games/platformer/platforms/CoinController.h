#pragma once
// A coin: taken (and hidden) by the first thing that touches it, once.
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class CoinManager;

class CoinController : public engine::Component {
  public:
    bool IsTaken() const { return taken; }

    void OnOverlapBegin2D(engine::Collider2D* other) override;

    std::string TypeName() const override { return "CoinController"; }

  private:
    bool taken = false;
};

}  // namespace Tandemtrek
