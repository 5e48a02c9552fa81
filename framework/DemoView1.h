#pragma once
// Demo view: its button (scene data) opens the lucky wheel popup on it.
#include "framework/KVXView.h"

namespace KVXUIManagerV2 {

class DemoView1 : public KVXView {
  public:
    void Init() override {}
    // The popup lives with the reward screens, which build on this framework, so it is named here
    // rather than included.
    void Next();

    std::string TypeName() const override { return "DemoView1"; }
};

}  // namespace KVXUIManagerV2
