#pragma once
// App-tracking placeholder: a component whose first-frame step does nothing.
#include "engine/core/Engine.h"

class AppTracking : public engine::Component {
  public:
    void OnStart() override {}
};
