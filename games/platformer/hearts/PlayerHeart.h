#pragma once
// The shared hearts of a stage, 0 to 3, shown as heart images. Losing the last one opens the
// out-of-hearts popup with the game stopped and asks for an interstitial; past the unlock moment
// the popup offers a heart back for a rewarded video. The hearts are read from the hearts file on the
// first frame and kept in it after every frame.
#include <cstdint>
#include <string>
#include <vector>

#include "app/MonoSingleton.h"
#include "engine/ui/Button.h"

namespace Tandemtrek {

class PlayerHeart : public MonoSingleton<PlayerHeart> {
  public:
    static constexpr std::int32_t kMaxLife = 3;

    // From the scene unless the hearts file holds a record; clamped to 0..3 on the first frame.
    std::int32_t life = kMaxLife;
    std::vector<engine::Ref<engine::SceneObject>> hearts;
    engine::Ref<engine::SceneObject> moreHeart;
    engine::Ref<engine::Button> revival;
    engine::Ref<engine::SceneObject> menuObject;
    engine::Ref<engine::SceneObject> buttonRetry;
    engine::Ref<engine::SceneObject> buttonNext;
    engine::Ref<engine::SceneObject> buttonContinue;
    engine::Ref<engine::SceneObject> FailText;
    engine::Ref<engine::SceneObject> PassText;

    void TakeDamage(std::int32_t damage);
    void ModifyHeart(std::int32_t amount);
    // A rewarded video for one heart.
    void MoreHeart();
    // A rewarded video for one heart, then back to the game.
    void Revival();

    void OnStart() override;
    void OnLateFrame() override;

    std::string TypeName() const override { return "PlayerHeart"; }

  private:
    void ShowHearts();
    // The character that shows the die step: the controlled one, else the first active one.
    void DieStep();
    bool GateOpen() const;
};

}  // namespace Tandemtrek
