#pragma once
// Opens the home view on the top window when the scene starts.
#include "framework/KVXView.h"

namespace Hoopglide {

class UisManagerDunk : public KVXUIManagerV2::KVXView {
  public:
    void Init() override {}
    void OnStart() override;

    void ShowPanelHome();

    std::string TypeName() const override { return "UisManagerDunk"; }
};

}  // namespace Hoopglide
