#pragma once
// The framework's ads component: a marker with no state and no behaviour.
#include <string>

#include "engine/core/Component.h"

class KVXAds : public engine::Component {
  public:
    std::string TypeName() const override { return "KVXAds"; }
};
