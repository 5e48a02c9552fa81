#pragma once
// The hoop game's home view: play, and the shop and stage views opened over it.
#include "engine/ui/Button.h"
#include "framework/KVXView.h"

class Panel_HomeDunk : public KVXUIManagerV2::KVXView {
  public:
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonShop;
    engine::Ref<engine::Button> buttonStage;

    void Init() override {}
    void OnStart() override;

    void ShowPanelInGame();
    void ShowShopDunk();
    void ShowStageDunk();

    std::string TypeName() const override { return "Panel_HomeDunk"; }
};
