#pragma once
// WinLosePanel: an end panel's no-thanks button appears a moment (1.5 s of game time) after the
// panel, so the reward bar is seen first.
#include "engine/core/Engine.h"

namespace Digfuse {

class WinLosePanel : public engine::Component {
  public:
    static constexpr float kNoThanksDelay = 1.5f;

    engine::Ref<engine::SceneObject> no_thanks_btn;

    void OnStart() override;

  private:
    engine::Routine ShowNoThanks();
};

}  // namespace Digfuse
