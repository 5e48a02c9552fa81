#pragma once
// The home view of the first visit: play, and a card with the best score that can be shown and
// hidden.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KVXView.h"

class Panel_HomeBird : public KVXUIManagerV2::KVXView {
  public:
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonHighScore;
    engine::Ref<engine::Button> buttonHide;
    engine::Ref<engine::Text> textHighScore;
    // The best-score card.
    engine::Ref<engine::SceneObject> highScore;

    void Init() override {}
    void OnStart() override;

    void PlayBird();
    void ShowHighScore();
    void HideHighScore();

    std::string TypeName() const override { return "Panel_HomeBird"; }
};
