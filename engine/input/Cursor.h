#pragma once
// The mouse cursor as the game asks for it: shown or hidden, and free, held inside the window or
// locked in place (the mouse's own motion still reaches the "Mouse X"/"Mouse Y" axes). The window
// applies it every frame; a headless run only keeps what was asked, so tests read it back.
namespace engine {

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
  public:
    static bool visible();
    static void SetVisible(bool visible);
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static void Reset();
};

}  // namespace engine
