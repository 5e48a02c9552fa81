#pragma once
// SkyGradient: draws a backdrop's material as a sky, "_Color" at the top fading to "_Color2" at the
// horizon, through the colours of its mesh's top and bottom vertices.
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace Digfuse {

class SkyGradient : public engine::Component {
  public:
    static constexpr std::string_view kHorizon = "_Color2";

    void OnLateFrame() override;

  private:
    engine::Color top_;
    engine::Color bottom_;
    bool painted_ = false;
};

}  // namespace Digfuse
