#pragma once
// A help text that F1 shows and hides: white while visible, fully transparent otherwise.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace MossgateFPS {

class HideMessage : public engine::Component {
  public:
    bool visible = true;
    engine::Text* text = nullptr;

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "HideMessage"; }
};

}  // namespace MossgateFPS
