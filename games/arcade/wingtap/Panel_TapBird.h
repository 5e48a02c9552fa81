#pragma once
// The "tap to start" view: its full-screen button opens the in-game view.
#include "engine/ui/Button.h"
#include "framework/KVXView.h"
#include "games/arcade/wingtap/GameManagerBird.h"

namespace Wingtap {

class Panel_TapBird : public KVXUIManagerV2::KVXView {
  public:
    engine::Ref<engine::Button> buttonTap;
    engine::Ref<GameManagerBird> gameManager;

    void Init() override {}
    void OnStart() override;
    void IsTapBird();

    std::string TypeName() const override { return "Panel_TapBird"; }
};

}  // namespace Wingtap
