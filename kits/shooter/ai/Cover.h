#pragma once
// A cover point on the navigation mesh: a soldier claims it while it hides there.
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace MossgateFPS {

class Cover : public engine::Component {
  public:
    bool occupied = false;
    engine::Collider* m_collider = nullptr;

    void OnStart() override;
    std::string TypeName() const override { return "Cover"; }
};

}  // namespace MossgateFPS
