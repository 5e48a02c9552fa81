#pragma once
// A view that opens another of its kind, a shop view or a stage view (its buttons are bound by the
// scene); nothing opens it.
#include "framework/KVXView.h"

namespace Hoopglide {

class TestView : public KVXUIManagerV2::KVXView {
  public:
    void Init() override {}

    void ShowTestView();
    void ShowPanelShop();
    void ShowPanelStage();

    std::string TypeName() const override { return "TestView"; }
};

}  // namespace Hoopglide
