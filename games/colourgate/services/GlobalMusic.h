#pragma once
// A music object that gives way to one already playing: when it wakes beside another object of
// its tag, it removes its own object.
#include <string>

#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class GlobalMusic : public engine::Component {
  public:
    std::string musicTag = "Music";
    float instanceTime = 0;

    void OnCreate() override;
    std::string TypeName() const override { return "GlobalMusic"; }
};

}  // namespace Lumora::Modules::Orbshift
