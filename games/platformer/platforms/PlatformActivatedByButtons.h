#pragma once
// A platform that goes to its destination while all its buttons are pressed and back when one
// lifts, each time from where it stands.
#include <string>
#include <vector>

#include "games/platformer/platforms/ButtonIngameController.h"
#include "games/platformer/platforms/SelfMovableObject.h"

namespace Tandemtrek {

class PlatformActivatedByButtons : public SelfMovableObject {
  public:
    std::vector<engine::Ref<ButtonIngameController>> RelatedButtons;
    bool isActivated = false;

    void OnRelatedButtonStateChange();
    // Every related button is pressed.
    bool CheckIfCurrentlyActivated() const;

    void OnStart() override;

    std::string TypeName() const override { return "PlatformActivatedByButtons"; }
};

}  // namespace Tandemtrek
