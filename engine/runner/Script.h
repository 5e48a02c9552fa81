#pragma once
// Scripted input for headless runs: JSON lines of timed actions, played through the same input
// calls a window feeds.
//   {"at":1.5,"tap":[x,y]}            tap at logical screen pixels (origin top left, as in a screenshot)
//   {"at":2,"press":"buttonPlay"}      click the UI button on the object of that name
//   {"at":2,"key":"Space","down":true} key down (or up with "down":false)
//   {"at":2,"touch":[x,y],"down":true,"id":0,"button":"left"}
//                                      pointer `id` (default 0) goes down at [x, y] ("down":false: up
//                                      there; without "down": moves there while held); holds and drags
//   {"at":2,"drag":[[x0,y0],[x1,y1]],"seconds":0.5}
//                                      pointer 0 pressed at the first point, moved along the line over
//                                      "seconds" (default 0.5) and lifted at the second point
//   {"at":2,"key":"Mouse1","down":true} the right mouse button ("Mouse2": the middle one)
//   {"at":2,"mouse":[dx,dy]}           the mouse's own motion in screen pixels (y down), one frame
//   {"at":2,"wheel":1}                 the wheel turned away from the player (negative: toward)
//   {"at":3,"shot":"name"}             PNG into the screenshot folder
//   {"at":4,"focus":false}             the window loses (false) or gains (true) the input focus
//   {"at":9,"quit":true}               stop the run
// "at" counts seconds of unscaled app time from the start of the run.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/Input.h"

namespace engine {

struct ScriptAction {
    enum class Kind { Tap, Press, Key, Shot, Quit, Touch, Focus, Mouse, Wheel } kind;
    double at = 0;
    Vector2 position;
    std::string text;
    KeyCode key = KeyCode::None;
    bool down = true;
    // A touch line without "down" moves the pointer.
    bool move = false;
    int pointer = 0;
};

struct ParsedScript {
    std::vector<ScriptAction> actions;
    // One line per rejected script line ("line N: why").
    std::vector<std::string> errors;
};

ParsedScript ParseScript(std::string_view text);
// Reads and parses a script file; a file that cannot be read is one error.
ParsedScript LoadScriptFile(const std::string& path);

// What the runner's environment offers the script: pressing a named UI button and taking a shot.
// Modules fill these in when they install; without them the action logs and is skipped.
class ScriptHandlers {
public:
    static void SetPress(std::function<bool(std::string_view)> press);
    static void SetShot(std::function<bool(const std::string& name)> shot);
    static bool Press(std::string_view name);
    static bool Shot(const std::string& name);
    static void Reset();
};

// Plays a parsed script: call Feed before each frame with the app time the frame will reach.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptAction> actions);
    void Feed(double appTime);
    bool finished() const { return next_ >= actions_.size() && pendingRelease_.empty(); }
    bool quitRequested() const { return quit_; }

private:
    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
    // Taps waiting for their release in the next frame.
    std::vector<Vector2> pendingRelease_;
    bool quit_ = false;
};

}  // namespace engine
