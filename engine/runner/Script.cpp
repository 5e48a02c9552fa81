/*
 * Reads input scripts, one JSON object per line, and plays them back against the app's clock.
 * ParseScript turns each line into timed actions, a drag into many, collects an error for each bad
 * line and sorts the actions by time. ScriptPlayer::Feed is then called once a frame, before
 * Input::BeginFrame, and hands the due actions to Input, Frame or the ScriptHandlers. Those
 * handlers are process-wide functions which the UI and the renderer supply, so this code depends
 * on neither.
 */
#include "engine/runner/Script.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

struct Handlers {
    std::function<bool(std::string_view)> press;
    std::function<bool(const std::string&)> shot;
};

// Pointer ids a script may use (fingers of one hand and then some).
constexpr int kMaxPointerId = 9;

Handlers handlers;
// Initialising this flag is what registers the reset; its value is never read. It stands after
// handlers because it takes their address.
[[maybe_unused]] const bool registered = Statics::Register(&handlers, [] { ScriptHandlers::Reset(); });

// "down" is optional, but when given it must be true or false ("yes" is an error, not a release).
bool ReadDown(const nlohmann::json& j, ScriptAction& a, std::string& error) {
    // Without "down" the action is a move and a.down keeps its default. The key branch of
    // ParseLine clears the flag again, since a key cannot move.
    a.move = !j.contains("down");
    if (a.move) return true;
    if (!j["down"].is_boolean()) {
        error = "\"down\" needs true or false";
        return false;
    }
    a.down = j["down"].get<bool>();
    return true;
}

bool ReadTouch(const nlohmann::json& j, ScriptAction& a, std::string& error) {
    const auto& t = j["touch"];
    // The type and size tests come first because get<float>() throws on a value that is not a
    // number.
    if (!t.is_array() || t.size() != 2 || !t[0].is_number() || !t[1].is_number()) {
        error = "\"touch\" needs [x, y]";
        return false;
    }
    a.kind = ScriptAction::Kind::Touch;
    a.position = Vector2(t[0].get<float>(), t[1].get<float>());
    if (!ReadDown(j, a, error)) return false;
    if (j.contains("id")) {
        // The range is tested as long long before the narrowing to int, so 4294967296 is refused
        // instead of becoming pointer 0.
        if (!j["id"].is_number_integer() || j["id"].get<long long>() < 0 ||
            j["id"].get<long long>() > kMaxPointerId) {
            error = "\"id\" needs a pointer number from 0 to " + std::to_string(kMaxPointerId);
            return false;
        }
        a.pointer = j["id"].get<int>();
    }
    // The app reads the primary button only; other buttons would be silently ignored, so they are refused.
    if (j.contains("button") && !(j["button"].is_string() && j["button"].get<std::string>() == "left")) {
        error = "\"button\" takes \"left\", the one button the app reads";
        return false;
    }
    return true;
}

// A drag line becomes the pointer's press at the first point, moves along the straight line every
// frame's worth of its seconds, and the release at the second point.
bool AppendDrag(const nlohmann::json& j, std::vector<ScriptAction>& actions, std::string& error) {
    // The checks all come before the first push_back, so a refused drag leaves no half gesture in
    // actions.
    if (!j.contains("at") || !j["at"].is_number() || j["at"].get<double>() < 0) {
        error = "needs \"at\" with a non-negative number of seconds";
        return false;
    }
    const auto& d = j["drag"];
    auto point = [](const nlohmann::json& p) {
        return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
    };
    if (!d.is_array() || d.size() != 2 || !point(d[0]) || !point(d[1])) {
        error = "\"drag\" needs [[x0, y0], [x1, y1]]";
        return false;
    }
    double seconds = 0.5;
    if (j.contains("seconds")) {
        // The form !(x > 0) refuses zero and negative numbers alike.
        if (!j["seconds"].is_number() || !(j["seconds"].get<double>() > 0) || j["seconds"].get<double>() > 600) {
            error = "\"seconds\" needs a number of seconds above 0 and up to 600";
            return false;
        }
        seconds = j["seconds"].get<double>();
    }
    const double at = j["at"].get<double>();
    const Vector2 from(d[0][0].get<float>(), d[0][1].get<float>());
    const Vector2 to(d[1][0].get<float>(), d[1][1].get<float>());
    ScriptAction press{ScriptAction::Kind::Touch};
    press.at = at;
    press.position = from;
    actions.push_back(press);
    // One move per 60th of a second: 0.5 seconds gives 30 moves. A drag of 0.01 seconds would
    // round down to 0, so max keeps one move and avoids dividing by zero below.
    const int steps = std::max(1, static_cast<int>(seconds * 60.0));
    for (int i = 1; i <= steps; ++i) {
        ScriptAction move{ScriptAction::Kind::Touch};
        // i starts at 1 because the press already covers the first point; at i == steps, t is 1
        // and the move reaches the end point.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move.at = at + seconds * t;
        move.position = from + (to - from) * t;
        move.move = true;
        actions.push_back(move);
    }
    ScriptAction lift{ScriptAction::Kind::Touch};
    // One frame after the last move, so the pointer is seen at the end point before it lifts. A
    // 0.5 second drag at 1.0 presses at 1.0, makes its last move at 1.5 and lifts at about 1.517.
    lift.at = at + seconds + 1.0 / 60.0;
    lift.position = to;
    lift.down = false;
    actions.push_back(lift);
    return true;
}

// Reads a line that holds one action; drags are handled by AppendDrag. The keys are tested in a
// fixed order and the first match wins, so a line with both "tap" and "key" is a tap. On failure
// it fills error and returns nullopt.
std::optional<ScriptAction> ParseLine(const nlohmann::json& j, std::string& error) {
    if (!j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    // Quit is a placeholder kind; each branch below sets its own.
    ScriptAction a{ScriptAction::Kind::Quit};
    if (!j.contains("at") || !j["at"].is_number() || j["at"].get<double>() < 0) {
        error = "needs \"at\" with a non-negative number of seconds";
        return std::nullopt;
    }
    a.at = j["at"].get<double>();
    if (j.contains("tap")) {
        const auto& t = j["tap"];
        if (!t.is_array() || t.size() != 2 || !t[0].is_number() || !t[1].is_number()) {
            error = "\"tap\" needs [x, y]";
            return std::nullopt;
        }
        a.kind = ScriptAction::Kind::Tap;
        a.position = Vector2(t[0].get<float>(), t[1].get<float>());
    } else if (j.contains("press")) {
        if (!j["press"].is_string()) {
            error = "\"press\" needs an object name";
            return std::nullopt;
        }
        a.kind = ScriptAction::Kind::Press;
        a.text = j["press"].get<std::string>();
    } else if (j.contains("key")) {
        if (!j["key"].is_string()) {
            error = "\"key\" needs a key name";
            return std::nullopt;
        }
        const auto key = KeyCodeFromName(j["key"].get<std::string>());
        if (!key) {
            error = "unknown key " + j["key"].get<std::string>();
            return std::nullopt;
        }
        a.kind = ScriptAction::Kind::Key;
        a.key = *key;
        if (!ReadDown(j, a, error)) return std::nullopt;
        a.move = false;
    } else if (j.contains("touch")) {
        if (!ReadTouch(j, a, error)) return std::nullopt;
    } else if (j.contains("mouse")) {
        const auto& m = j["mouse"];
        if (!m.is_array() || m.size() != 2 || !m[0].is_number() || !m[1].is_number()) {
            error = "\"mouse\" needs [dx, dy]";
            return std::nullopt;
        }
        a.kind = ScriptAction::Kind::Mouse;
        a.position = Vector2(m[0].get<float>(), m[1].get<float>());
    } else if (j.contains("wheel")) {
        if (!j["wheel"].is_number()) {
            error = "\"wheel\" needs a number";
            return std::nullopt;
        }
        a.kind = ScriptAction::Kind::Wheel;
        // The single number goes into y, the vertical part of the wheel's movement.
        a.position = Vector2(0, j["wheel"].get<float>());
    } else if (j.contains("shot")) {
        if (!j["shot"].is_string()) {
            error = "\"shot\" needs a file name";
            return std::nullopt;
        }
        a.kind = ScriptAction::Kind::Shot;
        a.text = j["shot"].get<std::string>();
    } else if (j.contains("focus")) {
        if (!j["focus"].is_boolean()) {
            error = "\"focus\" needs true or false";
            return std::nullopt;
        }
        a.kind = ScriptAction::Kind::Focus;
        // Focus reuses down to carry its state: true gains focus, false loses it.
        a.down = j["focus"].get<bool>();
    } else if (j.contains("quit")) {
        // The key's presence is enough; its value is not read.
        a.kind = ScriptAction::Kind::Quit;
    } else {
        error = "no action (tap, press, key, touch, mouse, wheel, shot, focus or quit)";
        return std::nullopt;
    }
    return a;
}

}  // namespace

// Goes on after a bad line, so one pass reports the errors of the whole text. The caller decides
// what to do with the good actions; App::Start refuses the script if there is even one error.
ParsedScript ParseScript(std::string_view text) {
    ParsedScript parsed;
    std::size_t start = 0;
    int lineNumber = 0;
    // start may equal the size, after a final newline or for empty text; substr then gives an
    // empty line and the end test leaves the loop.
    while (start <= text.size()) {
        // find returns npos, the largest size_t, when no newline is left; min turns that into the
        // end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        // Blank and # lines are skipped after lineNumber has counted them, so error messages match
        // the file's own numbering.
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        std::string error;
        // The false turns exceptions off: bad JSON comes back as a discarded value and becomes one
        // error line.
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded()) {
            error = "not valid JSON";
        } else if (json.is_object() && json.contains("drag")) {
            // The result can be ignored because a failed drag also fills error, which is reported
            // below.
            AppendDrag(json, parsed.actions, error);
        } else if (auto action = ParseLine(json, error)) {
            parsed.actions.push_back(*action);
        }
        if (!error.empty()) parsed.errors.push_back("line " + std::to_string(lineNumber) + ": " + error);
        if (end == text.size()) break;
    }
    // Feed looks only at the next action, so the list must be in time order. Sorting is needed
    // even for an ordered file: a drag at 1.0 lifts at about 1.517, after a tap written below it
    // for 1.2. The stable sort keeps file order for equal times.
    std::stable_sort(parsed.actions.begin(), parsed.actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
    return parsed;
}

ParsedScript LoadScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ParsedScript failed;
        // A file that cannot be opened is reported like a bad line, so callers have one list to
        // check; App::Start puts the path in front.
        failed.errors.push_back("cannot be read");
        return failed;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseScript(text.str());
}

void ScriptHandlers::SetPress(std::function<bool(std::string_view)> press) { handlers.press = std::move(press); }
void ScriptHandlers::SetShot(std::function<bool(const std::string&)> shot) { handlers.shot = std::move(shot); }

bool ScriptHandlers::Press(std::string_view name) {
    if (!handlers.press) {
        Log::Error("Script: cannot press \"" + std::string(name) + "\": no UI is installed");
        return false;
    }
    return handlers.press(name);
}

bool ScriptHandlers::Shot(const std::string& name) {
    if (!handlers.shot) {
        Log::Error("Script: cannot take shot \"" + name + "\": no renderer is installed");
        return false;
    }
    return handlers.shot(name);
}

// Drops both functions; until they are set again, Press and Shot log an error and return false.
void ScriptHandlers::Reset() { handlers = Handlers{}; }

// Takes the actions as they are and does not sort them; they must already be in time order, as
// ParseScript leaves them.
ScriptPlayer::ScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

void ScriptPlayer::Feed(double appTime) {
    // Lifts the taps of the previous call before anything new is fed. Releasing them in the same
    // call would press and lift within one frame.
    for (const Vector2& p : pendingRelease_) Input::FeedPointerUp(0, p);
    pendingRelease_.clear();
    constexpr double kTolerance = 1e-6;
    // Catches up on every action that is due, so a long frame skips none. The tolerance covers
    // rounding in the summed frame times: an action at 0.5 still plays when the clock reads
    // 0.4999995, not a frame later.
    while (next_ < actions_.size() && actions_[next_].at <= appTime + kTolerance) {
        const ScriptAction& a = actions_[next_++];
        switch (a.kind) {
            case ScriptAction::Kind::Tap: {
                // Script pixels count from the top left; input counts from the bottom left.
                const Vector2 p(a.position.x, static_cast<float>(Screen::height()) - a.position.y);
                // The pointer is placed before it presses, so the press does not start from its
                // old position.
                Input::FeedPointerMove(0, p);
                Input::FeedPointerDown(0, p);
                // Keeps the flipped point, so the release lands where the press did even if the
                // screen height changes in between.
                pendingRelease_.push_back(p);
                break;
            }
            case ScriptAction::Kind::Press:
                ScriptHandlers::Press(a.text);
                break;
            case ScriptAction::Kind::Key:
                Input::FeedKey(a.key, a.down);
                break;
            case ScriptAction::Kind::Touch: {
                // The same flip as for a tap: on a 640 pixel high screen, script y 100 becomes
                // 540.
                const Vector2 p(a.position.x, static_cast<float>(Screen::height()) - a.position.y);
                Input::FeedPointerMove(a.pointer, p);
                if (a.move) break;
                if (a.down)
                    Input::FeedPointerDown(a.pointer, p);
                else
                    Input::FeedPointerUp(a.pointer, p);
                break;
            }
            case ScriptAction::Kind::Mouse:
                // A motion is a difference, so its y changes sign without the screen height: 10
                // down becomes -10.
                Input::FeedMouseMotion(Vector2(a.position.x, -a.position.y));
                break;
            case ScriptAction::Kind::Wheel:
                Input::FeedWheel(a.position);
                break;
            case ScriptAction::Kind::Shot:
                ScriptHandlers::Shot(a.text);
                break;
            case ScriptAction::Kind::Focus:
                Frame::SetAppFocus(a.down);
                break;
            case ScriptAction::Kind::Quit:
                // Just raises a flag, which App::RunHeadless reads after the frame; other actions
                // due now are still fed.
                quit_ = true;
                break;
        }
    }
}

}  // namespace engine
