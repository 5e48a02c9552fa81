#pragma once
// A start hint worded for the device: the phone's wording is the one shown.
#include <string>

#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class TextByPlatform : public engine::Component {
  public:
    std::string computerText = "CLICK TO START";
    std::string mobileText = "TAP TO START";
    std::string consoleText = "PRESS 'A' TO START";

    void OnStart() override;
    std::string TypeName() const override { return "TextByPlatform"; }
};

}  // namespace Lumora::Modules::Orbshift
