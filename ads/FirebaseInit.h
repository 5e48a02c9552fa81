#pragma once
// Switches the analytics service's collection on, on its first frame: after the service's dependency
// check answers, whatever the answer.
#include <string>

#include "engine/core/Component.h"

class FirebaseInit : public engine::Component {
  public:
    void OnStart() override;
    std::string TypeName() const override { return "FirebaseInit"; }
};
