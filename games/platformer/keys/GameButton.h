#pragma once
// An on-screen control that drives one game key: Press when a pointer goes down on it (Hold from
// the end of that frame), Release when the pointer lifts (None from the end of that frame). A
// button hidden or made non-interactable while held lets its key go.
#include <string>

#include "engine/ui/Interactable.h"
#include "games/platformer/keys/GameKey.h"

namespace Tandemtrek {

class GameButton : public engine::Interactable {
  public:
    GameKey thisKey = GameKey::Left;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisabled() override;
    void OnLateFrame() override;

    std::string TypeName() const override { return "GameButton"; }

  private:
    engine::Routine SetKeyStateEndFrame(KeyState state);
    void LetGo(bool afterReaders);

    // A pointer went down on this button and has not lifted yet.
    bool isHeld = false;
};

}  // namespace Tandemtrek
