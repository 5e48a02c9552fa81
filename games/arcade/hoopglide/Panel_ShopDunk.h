#pragma once
// The shop view: it only opens another shop or stage view (its buttons are bound by the scene).
#include "framework/KVXView.h"

namespace Hoopglide {

class Panel_ShopDunk : public KVXUIManagerV2::KVXView {
  public:
    void Init() override {}

    void ShowTestShop();
    void ShowTestStage();

    std::string TypeName() const override { return "Panel_ShopDunk"; }
};

}  // namespace Hoopglide
