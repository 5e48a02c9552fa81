/*
 * Turns queued key, pointer, motion and wheel events into input that stays steady for a whole
 * frame. The Feed methods and ReleaseAll only add to queues in the one file-wide state; BeginFrame
 * works these off and rebuilds the edges, touches and axes that the queries read. So events fed
 * after BeginFrame show up in the next frame. While input is swallowed most queries answer as if
 * nothing happened, but the state keeps moving and the Raw methods still report it. Presses for
 * physics steps are gathered separately until EndPhysicsStep clears them.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Sizes the key arrays, so valid indices end just below KeyCode::Count.
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    int id;
    Vector2 position;
};

// One open pointer. `previous` is where it stood when the frame began, and `ended` keeps a
// released pointer for one more frame so that its Ended touch can be seen.
struct PointerState {
    int id;
    Vector2 position;
    Vector2 previous;
    TouchPhase phase;
    bool ended = false;
};

struct InputState {
    // `held` lasts from frame to frame, while `down` and `up` mark changes and are cleared at each
    // BeginFrame.
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    // Presses since the last physics step ended.
    std::array<bool, kKeys> downForStep{};
    // Key transitions fed since the last frame, in order.
    std::vector<std::pair<KeyCode, bool>> keyEvents;
    std::vector<PointerEvent> pointerEvents;
    std::vector<PointerState> pointers;
    std::vector<Touch> touches;
    Vector2 mouse{0, 0};
    Vector2 mouseDelta{0, 0};
    // The mouse's own motion and wheel fed since the last frame, and the wheel of this frame.
    Vector2 motionFed{0, 0};
    // Tells a fed motion that adds up to zero from no motion fed at all; only in the second case
    // is the change of position used.
    bool motionWasFed = false;
    Vector2 wheelFed{0, 0};
    Vector2 wheel{0, 0};
    float horizontal = 0;
    float vertical = 0;
    bool swallowed = false;
};

InputState state;
[[maybe_unused]] const bool registered = Statics::Register(&state, [] { Input::Reset(); });

std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

struct NamedKey {
    const char* name;
    KeyCode key;
};

constexpr NamedKey kNamed[] = {
    {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},           {"Return", KeyCode::Return},
    {"Enter", KeyCode::Return},        {"Escape", KeyCode::Escape},     {"Space", KeyCode::Space},
    {"Delete", KeyCode::Delete},       {"UpArrow", KeyCode::UpArrow},   {"DownArrow", KeyCode::DownArrow},
    {"RightArrow", KeyCode::RightArrow}, {"LeftArrow", KeyCode::LeftArrow}, {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow},      {"Right", KeyCode::RightArrow},  {"Left", KeyCode::LeftArrow},
    {"LeftShift", KeyCode::LeftShift}, {"RightShift", KeyCode::RightShift}, {"LeftControl", KeyCode::LeftControl},
    {"RightControl", KeyCode::RightControl}, {"LeftAlt", KeyCode::LeftAlt}, {"RightAlt", KeyCode::RightAlt},
    {"Mouse0", KeyCode::Mouse0},       {"Mouse1", KeyCode::Mouse1},     {"Mouse2", KeyCode::Mouse2},
};

// The casts to unsigned char matter: std::tolower is undefined for negative char values, which
// bytes above 0x7F can be.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// On failure `out` is left unset, so callers must test the result before using the key.
bool KeyFromName(std::string_view name, KeyCode& out) {
    if (auto key = KeyCodeFromName(name)) {
        out = *key;
        return true;
    }
    Log::Error("Input Key named: " + std::string(name) + " is unknown");
    return false;
}

// Opposite keys cancel to 0, and two keys for the same direction still give 1. It does not look at
// `swallowed`; the public axis queries do. Names are case-sensitive here, unlike key names, and an
// unknown one gives 0 without a log entry.
float RawAxis(std::string_view name) {
    auto held = [](KeyCode k) { return state.held[Index(k)]; };
    if (name == "Horizontal")
        return (held(KeyCode::RightArrow) || held(KeyCode::D) ? 1.f : 0.f) -
               (held(KeyCode::LeftArrow) || held(KeyCode::A) ? 1.f : 0.f);
    if (name == "Vertical")
        return (held(KeyCode::UpArrow) || held(KeyCode::W) ? 1.f : 0.f) -
               (held(KeyCode::DownArrow) || held(KeyCode::S) ? 1.f : 0.f);
    // A motion of 25 reads as 2.5.
    if (name == "Mouse X") return state.mouseDelta.x * 0.1f;
    if (name == "Mouse Y") return state.mouseDelta.y * 0.1f;
    if (name == "Mouse ScrollWheel") return state.wheel.y;
    return 0;
}

// An unknown button has no keys, so the button queries answer false without logging.
std::vector<KeyCode> ButtonKeys(std::string_view name) {
    if (name == "Jump") return {KeyCode::Space};
    if (name == "Fire1") return {KeyCode::LeftControl, KeyCode::Mouse0};
    if (name == "Fire2") return {KeyCode::LeftAlt, KeyCode::Mouse1};
    if (name == "Fire3") return {KeyCode::LeftShift, KeyCode::Mouse2};
    if (name == "Submit") return {KeyCode::Return, KeyCode::Space};
    if (name == "Cancel") return {KeyCode::Escape};
    return {};
}

}  // namespace

// Tries the name table first, then a single letter or digit, then "Alpha5" style names, then
// function keys. A lone "f" has one character and so means the letter; the last form needs a
// number from 1 to 12.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const auto& n : kNamed)
        if (EqualsNoCase(n.name, name)) return n.key;
    if (name.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // Counts on the letters having consecutive key codes: 'd' becomes 'D', three past
        // KeyCode::A. The digits and function keys are reached the same way.
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(Index(KeyCode::A) + static_cast<std::size_t>(c - 'A'));
        if (c >= '0' && c <= '9')
            return static_cast<KeyCode>(Index(KeyCode::Alpha0) + static_cast<std::size_t>(c - '0'));
    }
    if (name.size() == 6 && EqualsNoCase(name.substr(0, 5), "Alpha") && std::isdigit(static_cast<unsigned char>(name[5])))
        return static_cast<KeyCode>(Index(KeyCode::Alpha0) + static_cast<std::size_t>(name[5] - '0'));
    if ((name.size() == 2 || name.size() == 3) && (name[0] == 'F' || name[0] == 'f')) {
        const int n = std::atoi(std::string(name.substr(1)).c_str());
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(Index(KeyCode::F1) + static_cast<std::size_t>(n - 1));
    }
    return std::nullopt;
}

bool Input::GetKey(KeyCode key) { return !state.swallowed && state.held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return !state.swallowed && state.down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return !state.swallowed && state.up[Index(key)]; }
// Reads presses gathered over all frames since the last EndPhysicsStep. If two steps run in one
// frame and each ends with that call, only the first sees the press.
bool Input::GetKeyDownForPhysicsStep(KeyCode key) {
    return !state.swallowed && key != KeyCode::None && key != KeyCode::Count && state.downForStep[Index(key)];
}
void Input::EndPhysicsStep() { state.downForStep.fill(false); }
bool Input::GetKey(std::string_view name) {
    KeyCode key;
    // The && keeps `key` from being read when the name was unknown.
    return KeyFromName(name, key) && GetKey(key);
}
bool Input::GetKeyDown(std::string_view name) {
    KeyCode key;
    return KeyFromName(name, key) && GetKeyDown(key);
}
bool Input::GetKeyUp(std::string_view name) {
    KeyCode key;
    return KeyFromName(name, key) && GetKeyUp(key);
}
// Mouse buttons count too, as they live in the same array.
bool Input::anyKey() { return !state.swallowed && std::any_of(state.held.begin(), state.held.end(), [](bool b) { return b; }); }
bool Input::anyKeyDown() { return !state.swallowed && std::any_of(state.down.begin(), state.down.end(), [](bool b) { return b; }); }

bool Input::GetMouseButton(int button) {
    // The range test keeps the index on the three mouse keys, which are taken to be consecutive.
    return !state.swallowed && button >= 0 && button <= 2 && state.held[Index(KeyCode::Mouse0) + static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return !state.swallowed && button >= 0 && button <= 2 && state.down[Index(KeyCode::Mouse0) + static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return !state.swallowed && button >= 0 && button <= 2 && state.up[Index(KeyCode::Mouse0) + static_cast<std::size_t>(button)];
}
// Not hidden by `swallowed`, so it gives the same answer as RawMousePosition.
Vector3 Input::mousePosition() { return Vector3(state.mouse.x, state.mouse.y, 0); }
Vector2 Input::mouseScrollDelta() { return state.swallowed ? Vector2(0, 0) : state.wheel; }

int Input::touchCount() { return state.swallowed ? 0 : static_cast<int>(state.touches.size()); }
Touch Input::GetTouch(int index) {
    // touchCount is 0 while input is swallowed, so every index is then out of range and gives an
    // empty Touch and an error.
    if (index < 0 || index >= touchCount()) {
        Log::Error("Index out of bounds.");
        return {};
    }
    return state.touches[static_cast<std::size_t>(index)];
}
// Returns a reference, which needs a lasting empty list for the swallowed case. BeginFrame refills
// the other list in place, so a caller who needs this frame's touches later must copy them.
const std::vector<Touch>& Input::touches() {
    static const std::vector<Touch> none;
    return state.swallowed ? none : state.touches;
}

void Input::SetSwallowed(bool swallowed) { state.swallowed = swallowed; }
bool Input::swallowed() { return state.swallowed; }
const std::vector<Touch>& Input::RawTouches() { return state.touches; }
bool Input::RawMouseButtonDown(int button) {
    return button >= 0 && button <= 2 && state.down[Index(KeyCode::Mouse0) + static_cast<std::size_t>(button)];
}
bool Input::RawMouseButtonUp(int button) {
    return button >= 0 && button <= 2 && state.up[Index(KeyCode::Mouse0) + static_cast<std::size_t>(button)];
}
Vector3 Input::RawMousePosition() { return Vector3(state.mouse.x, state.mouse.y, 0); }

float Input::GetAxisRaw(std::string_view name) { return state.swallowed ? 0 : RawAxis(name); }
// Only these two axes are smoothed; the rest are the same as in GetAxisRaw.
float Input::GetAxis(std::string_view name) {
    if (state.swallowed) return 0;
    if (name == "Horizontal") return state.horizontal;
    if (name == "Vertical") return state.vertical;
    return RawAxis(name);
}

bool Input::GetButton(std::string_view name) {
    for (KeyCode k : ButtonKeys(name))
        if (GetKey(k)) return true;
    return false;
}
// Looks at each key by itself, so pressing Return while Space is held makes "Submit" go down
// again.
bool Input::GetButtonDown(std::string_view name) {
    for (KeyCode k : ButtonKeys(name))
        if (GetKeyDown(k)) return true;
    return false;
}
bool Input::GetButtonUp(std::string_view name) {
    for (KeyCode k : ButtonKeys(name))
        if (GetKeyUp(k)) return true;
    return false;
}

void Input::FeedKey(KeyCode key, bool down) {
    // Neither value is a real key, and Count would index past the end of the arrays.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    state.keyEvents.emplace_back(key, down);
}

void Input::FeedPointerDown(int id, Vector2 position) {
    state.pointerEvents.push_back({PointerEvent::Kind::Down, id, position});
}
void Input::FeedPointerMove(int id, Vector2 position) {
    state.pointerEvents.push_back({PointerEvent::Kind::Move, id, position});
}
void Input::FeedPointerUp(int id, Vector2 position) {
    state.pointerEvents.push_back({PointerEvent::Kind::Up, id, position});
}

// Button 0 is ignored here because BeginFrame derives Mouse0 from pointer 0.
void Input::FeedMouseButton(int button, bool down) {
    if (button == 1) FeedKey(KeyCode::Mouse1, down);
    if (button == 2) FeedKey(KeyCode::Mouse2, down);
}

void Input::FeedMouseMotion(Vector2 delta) {
    state.motionFed = state.motionFed + delta;
    state.motionWasFed = true;
}

void Input::FeedWheel(Vector2 delta) { state.wheelFed = state.wheelFed + delta; }

// Changes no held state itself: it queues releases, which take effect in the next BeginFrame.
void Input::ReleaseAll() {
    // Held keys and pointers, and presses fed since the last frame, all end.
    std::array<bool, kKeys> down = state.held;
    // Plays the queue over the held keys to find which would end up down. A key that is held but
    // already has a release queued gets no second one.
    for (const auto& [key, isDown] : state.keyEvents) down[Index(key)] = isDown;
    for (std::size_t i = 0; i < kKeys; ++i)
        if (down[i]) state.keyEvents.emplace_back(static_cast<KeyCode>(i), false);
    std::vector<std::pair<int, Vector2>> open;
    for (const auto& p : state.pointers)
        if (!p.ended) open.emplace_back(p.id, p.position);
    // Does the same for pointers: a queued Down opens one and a queued Up closes it, and those
    // still open get an Up.
    for (const auto& e : state.pointerEvents) {
        auto it = std::find_if(open.begin(), open.end(), [&](const auto& o) { return o.first == e.id; });
        if (e.kind == PointerEvent::Kind::Down && it == open.end()) open.emplace_back(e.id, e.position);
        if (e.kind == PointerEvent::Kind::Up && it != open.end()) open.erase(it);
    }
    for (const auto& [id, position] : open) state.pointerEvents.push_back({PointerEvent::Kind::Up, id, position});
}

void Input::BeginFrame() {
    state.down.fill(false);
    state.up.fill(false);
    // A key pressed and released between two frames still reads as down this frame and up the next.
    std::vector<std::pair<KeyCode, bool>> carried;
    for (const auto& [key, isDown] : state.keyEvents) {
        const std::size_t i = Index(key);
        if (isDown) {
            // A press that follows another change of the same key waits for the next frame. Down,
            // up, down fed together reads as down in the first frame, up in the second and down
            // again in the third.
            if (state.up[i] || state.down[i]) {
                carried.emplace_back(key, isDown);
                continue;
            }
            // A repeated press of a held key sets no new `down`.
            if (!state.held[i]) state.down[i] = true;
            state.held[i] = true;
        } else {
            if (state.down[i]) {
                carried.emplace_back(key, isDown);
                continue;
            }
            if (state.held[i]) state.up[i] = true;
            state.held[i] = false;
        }
    }
    state.keyEvents = std::move(carried);

    // These were reported as Ended last frame, so they can go now.
    std::erase_if(state.pointers, [](const PointerState& p) { return p.ended; });
    // A pointer without events this frame stays Stationary with a delta of zero.
    for (auto& p : state.pointers) {
        p.previous = p.position;
        p.phase = TouchPhase::Stationary;
    }
    const Vector2 mouseBefore = state.mouse;
    std::vector<PointerEvent> carriedPointers;
    for (const auto& e : state.pointerEvents) {
        auto it = std::find_if(state.pointers.begin(), state.pointers.end(), [&](const PointerState& p) {
            // Skipping ended pointers lets an id be used again at once: an Up and a new Down in
            // one frame give an Ended and a Began touch.
            return p.id == e.id && !p.ended;
        });
        const std::size_t mouseKey = Index(KeyCode::Mouse0);
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                // A second Down for an open pointer only moves it.
                if (it != state.pointers.end()) {
                    it->position = e.position;
                    break;
                }
                state.pointers.push_back({e.id, e.position, e.position, TouchPhase::Began});
                // Pointer 0 doubles as the mouse, driving both Mouse0 and the mouse position.
                if (e.id == 0) {
                    if (!state.held[mouseKey]) state.down[mouseKey] = true;
                    state.held[mouseKey] = true;
                    state.mouse = e.position;
                }
                break;
            case PointerEvent::Kind::Move:
                // Works without an open pointer as well, so the mouse can move with no button
                // pressed and no touch.
                if (e.id == 0) state.mouse = e.position;
                if (it != state.pointers.end()) {
                    it->position = e.position;
                    // Began is kept, so a pointer that is pressed and moved in one frame still
                    // reports its start.
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                }
                break;
            case PointerEvent::Kind::Up:
                if (it == state.pointers.end()) break;
                if (it->phase == TouchPhase::Began) {
                    // Pressed and released within one frame: the release belongs to the next frame.
                    carriedPointers.push_back(e);
                    break;
                }
                it->position = e.position;
                it->phase = TouchPhase::Ended;
                it->ended = true;
                if (e.id == 0) {
                    if (state.held[mouseKey]) state.up[mouseKey] = true;
                    state.held[mouseKey] = false;
                    state.mouse = e.position;
                }
                break;
        }
    }
    state.pointerEvents = std::move(carriedPointers);
    // Fed motion wins over the change of position, so a mouse that stays in place but is fed (5,
    // 0) still gives 0.5 on "Mouse X".
    state.mouseDelta = state.motionWasFed ? state.motionFed : state.mouse - mouseBefore;
    state.motionFed = Vector2(0, 0);
    state.motionWasFed = false;
    state.wheel = state.wheelFed;
    state.wheelFed = Vector2(0, 0);

    state.touches.clear();
    for (const auto& p : state.pointers)
        state.touches.push_back({p.id, p.position, p.position - p.previous, p.phase, 1});
    // Added to what is there rather than copied, so a press survives frames in which no physics
    // step runs.
    for (std::size_t i = 0; i < kKeys; ++i) state.downForStep[i] = state.downForStep[i] || state.down[i];

    // Smoothed axes move toward the raw value at 3 units per second, snapping through zero.
    const float dt = Time::unscaledDeltaTime();
    auto smooth = [dt](float current, float target) {
        // Turning straight from 1 to -1 starts again at 0, so with a dt of 0.1 the next value is
        // -0.3. Letting go has a target of 0 and does not snap: 1 goes to 0.7.
        if (target != 0 && math::Sign(target) != math::Sign(current) && current != 0) current = 0;
        return math::MoveTowards(current, target, 3.0f * dt);
    };
    // Runs while input is swallowed too, so GetAxis picks up at the current value afterwards.
    state.horizontal = smooth(state.horizontal, RawAxis("Horizontal"));
    state.vertical = smooth(state.vertical, RawAxis("Vertical"));
}

// Drops queued events and the swallowed flag along with the held keys, without reporting any
// releases.
void Input::Reset() { state = InputState{}; }

}  // namespace engine
