#pragma once
// The stage view: it only opens a shop view (its buttons are bound by the scene).
#include "framework/KVXView.h"

namespace Hoopglide {

class Panel_StageDunk : public KVXUIManagerV2::KVXView {
  public:
    void Init() override {}

    void ShowTestShop();

    std::string TypeName() const override { return "Panel_StageDunk"; }
};

}  // namespace Hoopglide
