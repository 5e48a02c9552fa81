#pragma once
// A small menu script placed in the train game's scenes for its landscape start; its scene buttons
// name scenes this app does not have, so they log and stay.
#include "engine/core/Component.h"

namespace Rumbleton {

class MenuChanger : public engine::Component {
  public:
    void HOME_Button();
    void ToLevel_1_GAMEPlay();
    void ToLevel_2_GAMEPlay();
    void ToLevel_3_GAMEPlay();
    void RateUs();
    void PrivacyButton2();

    void OnStart() override;
};

}  // namespace Rumbleton
