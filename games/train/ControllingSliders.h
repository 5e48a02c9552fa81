#pragma once
// A slider's value as a whole percentage on a label ("75" for 0.756).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Rumbleton {

class ControllingSliders : public engine::Component {
  public:
    engine::Ref<engine::Text> Value;

    // The label for a slider value: value * 100 in single precision, truncated.
    static std::string Label(float value);

    void OnStart() override;
    void OnFrame() override;

  private:
    engine::Ref<engine::Slider> slider_;
};

}  // namespace Rumbleton
