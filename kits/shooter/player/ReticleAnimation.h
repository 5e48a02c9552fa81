#pragma once
// The crosshair: four bars that spread apart at a shot and close back to their rest places.
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace MossgateFPS {

class ReticleAnimation : public engine::Component {
  public:
    engine::RectTransform* top = nullptr;
    engine::RectTransform* bottom = nullptr;
    engine::RectTransform* left = nullptr;
    engine::RectTransform* right = nullptr;
    float startPosValue = 40;
    float shiftAmount = 0;
    float maxShift = 0;
    float coolSpeed = 0;
    static bool shot;

    void OnFrame() override;
    std::string TypeName() const override { return "ReticleAnimation"; }
};

}  // namespace MossgateFPS
