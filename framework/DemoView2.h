#pragma once
// Demo view: its button (scene data) opens DemoView1 on it.
#include "framework/KVXView.h"

namespace KVXUIManagerV2 {

class DemoView2 : public KVXView {
  public:
    void Init() override {}
    void Next();

    std::string TypeName() const override { return "DemoView2"; }
};

}  // namespace KVXUIManagerV2
