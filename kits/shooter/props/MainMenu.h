#pragma once
// The kit's menu buttons: play the demo level, or quit.
#include "engine/core/Component.h"

namespace MossgateFPS {

class MainMenu : public engine::Component {
  public:
    int demoLevelId = 1;

    void LoadDemoLevel();
    void Quit();
    std::string TypeName() const override { return "MainMenu"; }
};

}  // namespace MossgateFPS
