/*
 * Holds one state per game key, written by on-screen buttons and by a keyboard step hooked into
 * the start of each frame. OnCreate installs the hook, OnStart fills the tables it needs, and
 * OnDestroyed removes it. Releases from either source go through ReleaseKey, which also schedules
 * the return to None.
 */
#include "games/platformer/keys/InputManager.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/input/Input.h"

namespace Tandemtrek {
namespace {

bool keyboardRead = true;
// Registers a reset during static initialisation that puts the flag back to true.
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&keyboardRead, [] { keyboardRead = true; });

// After the input sampling, the pointer events and the device-service events of the frame.
constexpr int kKeyboardStepOrder = 100;

}  // namespace

void InputManager::SetKeyboardRead(bool read) {
    keyboardRead = read;
}

void InputManager::OnCreate() {
    MonoSingleton<InputManager>::OnCreate();
    // A duplicate manager installs no hook, so the keyboard is not handled twice.
    if (Instance() != this) return;
    // Taken once here; a later SetKeyboardRead does not affect this manager.
    isWindows = keyboardRead;
    engine::Ref<InputManager> self(this);
    hookToken = engine::Frame::AddHook(
        engine::FrameHook::Services,
        [self] {
            if (InputManager* manager = self.get()) manager->KeyboardStep();
        },
        kKeyboardStepOrder);
}

void InputManager::OnDestroyed() {
    if (hookToken != 0) engine::Frame::RemoveHook(hookToken);
    hookToken = 0;
}

void InputManager::OnStart() {
    // Shares the scene's bindings object, or uses an empty one, in which every game key is
    // unbound.
    staticGameKeyCodes = gameKeyCodes ? gameKeyCodes : std::make_shared<SO_GameKeyCodes>();
    gameKeyStates.clear();
    for (GameKey key : kAllGameKeys) gameKeyStates[key] = KeyState::None;
    keyboardDown.fill(false);
}

void InputManager::UpdateGameKeyState(GameKey key, KeyState state) {
    gameKeyStates[key] = state;
}

KeyState InputManager::GetKeyState(GameKey key) const {
    // Before OnStart the map is empty, and every key reads None.
    const auto found = gameKeyStates.find(key);
    return found != gameKeyStates.end() ? found->second : KeyState::None;
}

bool InputManager::IsButton(GameKey key, std::initializer_list<KeyState> checkingStates) const {
    const KeyState state = GetKeyState(key);
    return std::find(checkingStates.begin(), checkingStates.end(), state) != checkingStates.end();
}

engine::Routine InputManager::SetKeyNoneEndFrame(GameKey key) {
    co_await engine::Wait::FrameEnd{};
    UpdateGameKeyState(key, KeyState::None);
}

engine::Routine InputManager::SetKeyNoneNextFrameEnd(GameKey key) {
    // Released late in frame 10, the key still reads Release throughout frame 11 and becomes None
    // at its end.
    co_await engine::Wait::NextFrame{};
    co_await engine::Wait::FrameEnd{};
    UpdateGameKeyState(key, KeyState::None);
}

void InputManager::ReleaseKey(GameKey key, bool afterReaders) {
    UpdateGameKeyState(key, KeyState::Release);
    StartRoutine(afterReaders ? SetKeyNoneNextFrameEnd(key) : SetKeyNoneEndFrame(key));
}

void InputManager::KeyboardStep() {
    // The hook calls in whatever state the component is in, so the step itself checks that it has
    // started and is enabled.
    if (!isWindows || !started() || !isActiveAndEnabled() || !staticGameKeyCodes) return;
    for (GameKey key : kAllGameKeys) {
        const engine::KeyCode code = staticGameKeyCodes->KeyFor(key);
        if (code == engine::KeyCode::None) continue;
        // The enum value is the array index, so the keys must stay numbered from 0 without gaps.
        bool& fromKeyboard = keyboardDown[static_cast<std::size_t>(key)];
        // Tested before GetKey so that the first frame down counts as Press, not Hold.
        if (engine::Input::GetKeyDown(code)) {
            UpdateGameKeyState(key, KeyState::Press);
            fromKeyboard = true;
        } else if (engine::Input::GetKey(code)) {
            UpdateGameKeyState(key, KeyState::Hold);
            fromKeyboard = true;
        } else if (engine::Input::GetKeyUp(code) || fromKeyboard) {
            // Cleared so that a lost key-up releases the key once. A key idle on the keyboard
            // reaches none of these branches, which leaves a state set by an on-screen button
            // alone.
            fromKeyboard = false;
            ReleaseKey(key);
        }
    }
}

}  // namespace Tandemtrek
