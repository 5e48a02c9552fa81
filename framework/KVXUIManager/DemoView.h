#pragma once
// The flat manager's demo page: no set-up of its own; its buttons are scene data.
#include "framework/KVXUIManager/KVXView.h"

namespace KVXUIManager {

class DemoView : public KVXView {
  public:
    void InitView() override {}
    std::string TypeName() const override { return "DemoView"; }
};

}  // namespace KVXUIManager
