#pragma once
// Input as the game code reads it: keys (held, down this frame, up this frame), mouse buttons and
// position, touches with phases, and named axes and buttons. Fed once per frame by the window's
// events or by a script, through the same calls. Positions are in logical screen pixels with the
// origin at the bottom left and y up.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Mouse0, Mouse1, Mouse2,
    Count
};

// Parses a key name such as "Space", "A", "LeftArrow" or "Alpha1" (also lower-case "space", "a").
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // A press held over for the physics step: down in any frame since the last physics step ended,
    // so a step that runs a frame later still sees it, and only the first step after it does.
    static bool GetKeyDownForPhysicsStep(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // The wheel's turn this frame (y up is away from the player; x is a tilt).
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }

    // "Horizontal" and "Vertical" (arrows and WASD, smoothed), "Mouse X"/"Mouse Y" (pointer motion, or
    // the mouse's own motion where it was fed, which goes on at the window's edge and under a locked
    // cursor), "Mouse ScrollWheel" (the wheel's y).
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // "Jump" (Space), "Fire1" (Left Control or left mouse), "Fire2", "Fire3", "Submit", "Cancel".
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // While swallowed (a full-screen ad is up), game code reads no keys, buttons, touches or axes;
    // the overlay that swallows them reads the raw state below.
    static void SetSwallowed(bool swallowed);
    static bool swallowed();
    static const std::vector<Touch>& RawTouches();
    static bool RawMouseButtonDown(int button);
    static bool RawMouseButtonUp(int button);
    static Vector3 RawMousePosition();

    // Feeding (window events or a script), between frames.
    static void FeedKey(KeyCode key, bool down);
    // Pointer `id` 0 is the mouse (and the first touch); others are extra touches.
    static void FeedPointerDown(int id, Vector2 position);
    static void FeedPointerMove(int id, Vector2 position);
    static void FeedPointerUp(int id, Vector2 position);
    // The right (1) and middle (2) mouse buttons; the left one is pointer 0.
    static void FeedMouseButton(int button, bool down);
    // The mouse's own motion in logical pixels (y up), beside its position.
    static void FeedMouseMotion(Vector2 delta);
    static void FeedWheel(Vector2 delta);
    // Losing focus releases every held key and pointer.
    static void ReleaseAll();
    // Turns the fed events into this frame's state; the frame's input hook calls it.
    static void BeginFrame();
    // Ends the presses held over for the physics step; the app calls it after every physics step.
    static void EndPhysicsStep();
    static void Reset();
};

}  // namespace engine
