#pragma once
// Signs in to the platform once per visit of the game; kept across the game's scenes until the way
// home destroys it.
#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class ServiceManager : public engine::Component {
  public:
    static ServiceManager* instance();

    void OnCreate() override;
    void OnDestroyed() override;
    std::string TypeName() const override { return "ServiceManager"; }
};

}  // namespace Lumora::Modules::Orbshift
