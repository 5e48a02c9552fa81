#pragma once
// The test range's lever booth: a cab stand-in whose two lamps light while the player looks at the
// "StartEngine" or the "ChangeDirection" post.
#include "engine/core/Color.h"
#include "kits/shooter/player/CabProbeTarget.h"

namespace engine {
class MeshRenderer;
}

namespace MossgateFPS {

class BoothLamps : public CabProbeTarget {
  public:
    engine::MeshRenderer* engineLamp = nullptr;
    engine::MeshRenderer* directionLamp = nullptr;
    engine::Color lit{1.0f, 0.85f, 0.3f};
    engine::Color dark{0.25f, 0.22f, 0.18f};

    void OnFrame() override;
    std::string TypeName() const override { return "BoothLamps"; }
};

}  // namespace MossgateFPS
