#pragma once
// An invisible marker or trigger: its mesh is switched off on its first frame.
#include "engine/core/Component.h"

namespace MossgateFPS {

class DisableRendererOnStart : public engine::Component {
  public:
    void OnStart() override;
    std::string TypeName() const override { return "DisableRendererOnStart"; }
};

}  // namespace MossgateFPS
