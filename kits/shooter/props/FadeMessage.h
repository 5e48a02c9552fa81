#pragma once
// The one line of passing news on the screen: whatever is written into `_text` shows white and
// fades out at `fadeSpeed` a second, and the line empties once it is gone.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace MossgateFPS {

class FadeMessage : public engine::Component {
  public:
    static engine::Text* _text;
    float fadeSpeed = 3;
    float decrease = 1;

    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;
    std::string TypeName() const override { return "FadeMessage"; }
};

}  // namespace MossgateFPS
