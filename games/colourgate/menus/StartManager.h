#pragma once
// The start menu's keeper: loads the save each time the menu is entered and refills the lives once
// their period is over.
#include <string>

#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class StartManager : public engine::Component {
  public:
    static StartManager* Instance();

    std::string appStoreUrl = "";
    // Lives of a refill for the endless run and for the level modes.
    int livesInNMode = 10;
    int livesInLMode = 5;
    // Days a lives period lasts after the last game over.
    int daysInLives = 0;
    // Whether lives are refilled at all.
    bool isSetLivesEngine = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;
    std::string TypeName() const override { return "StartManager"; }
};

}  // namespace Lumora::Modules::Orbshift
