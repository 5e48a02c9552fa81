#pragma once
// A test panel for the ads facade: four button actions, each writing what happens into one label.
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace Orvik::Example {

class AdTesting : public engine::Component {
  public:
    // The label the panel writes into.
    engine::Ref<engine::Text> text;

    void ShowBanner();
    void HideBanner();
    void ShowInter();
    void ShowReward();

  private:
    void SetLabel(const char* label);
};

}  // namespace Orvik::Example
