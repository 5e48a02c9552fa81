#pragma once
// A tap-to-start view: its button opens the in-game view and closes it; nothing opens it.
#include "engine/ui/Button.h"
#include "framework/KVXView.h"

namespace Hoopglide {

class Panel_TapDunk : public KVXUIManagerV2::KVXView {
  public:
    engine::Ref<engine::Button> buttonTap;

    void Init() override {}
    void OnStart() override;

    void ShowPanelInGame();

    std::string TypeName() const override { return "Panel_TapDunk"; }
};

}  // namespace Hoopglide
