#pragma once
// The builder of a counted platform: a platform builder that also centres the number sign.
#include <string>

#include "games/platformer/carry/PlatformGenerator.h"

namespace Tandemtrek {

class PlatformCountGenerator : public PlatformGenerator {
  public:
    engine::Ref<engine::Transform> signRig;

    void MoveSignToCenter();

    std::string TypeName() const override { return "PlatformCountGenerator"; }
};

}  // namespace Tandemtrek
