#pragma once
// The state of every game key this frame, set by on-screen game buttons and, where the keyboard is
// read, by the bound keyboard keys. The keyboard step runs at the start of the frame, after the
// pointer events and before any physics or frame step, so every reader sees the same states.
#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "app/MonoSingleton.h"
#include "games/platformer/keys/GameKey.h"
#include "games/platformer/keys/SO_GameKeyCodes.h"

namespace Tandemtrek {

class InputManager : public MonoSingleton<InputManager> {
  public:
    // The bindings set in the scene; copied to `staticGameKeyCodes` on the first frame.
    std::shared_ptr<SO_GameKeyCodes> gameKeyCodes;
    std::shared_ptr<SO_GameKeyCodes> staticGameKeyCodes;
    std::map<GameKey, KeyState> gameKeyStates;

    // The keyboard is read (true in this build, in the window and headless).
    bool IsWindows() const { return isWindows; }
    // Test hook: false gives the phone profile, whose keyboard step does nothing. Decided when a
    // manager wakes; every app run starts with the keyboard read.
    static void SetKeyboardRead(bool read);

    void UpdateGameKeyState(GameKey key, KeyState state);
    KeyState GetKeyState(GameKey key) const;
    // The key is in one of `checkingStates` (an empty list gives false).
    bool IsButton(GameKey key, std::initializer_list<KeyState> checkingStates) const;
    // Sets the key to None at the end of this frame.
    engine::Routine SetKeyNoneEndFrame(GameKey key);
    // Release now and None at the end of the frame: a control that held the key went away. After
    // the frame's readers ran, Release lasts through the next frame instead, so they still see it.
    void ReleaseKey(GameKey key, bool afterReaders = false);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroyed() override;

    std::string TypeName() const override { return "InputManager"; }

  private:
    void KeyboardStep();
    engine::Routine SetKeyNoneNextFrameEnd(GameKey key);

    bool isWindows = true;
    // Keys whose Press or Hold came from the keyboard: they are released when the key is no longer
    // seen held (a swallowed or lost key-up), so no key stays down by itself.
    std::array<bool, kAllGameKeys.size()> keyboardDown{};
    int hookToken = 0;
};

}  // namespace Tandemtrek
