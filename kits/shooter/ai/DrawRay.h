#pragma once
// A 100 m debug line from its object along its forward direction, kept up to date every frame. The
// engine has no debug drawing, so nothing shows it; tests and tools read its ends.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace MossgateFPS {

class DrawRay : public engine::Component {
  public:
    static constexpr float kLength = 100;
    engine::Vector3 lineStart;
    engine::Vector3 lineEnd;

    void OnFrame() override;
    std::string TypeName() const override { return "DrawRay"; }
};

}  // namespace MossgateFPS
