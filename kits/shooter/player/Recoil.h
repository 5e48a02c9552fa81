#pragma once
// A kicked transform that always returns to rest.
#include "engine/core/Component.h"

namespace MossgateFPS {

class Recoil : public engine::Component {
  public:
    float recoilReleaseSpeed = 2;

    void AddRecoil(float x, float y, float z);

    void OnFrame() override;
    std::string TypeName() const override { return "Recoil"; }
};

}  // namespace MossgateFPS
