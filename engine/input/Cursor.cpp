/*
 * Keeps the visibility and lock mode last asked for in one file-wide state that starts visible and
 * unlocked; setters only store, and Reset, also handed to Statics, brings back that start.
 */
#include "engine/input/Cursor.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {

struct CursorState {
    bool visible = true;
    CursorLockMode lock = CursorLockMode::None;
};

CursorState state;
[[maybe_unused]] const bool registered = Statics::Register(&state, [] { Cursor::Reset(); });

}  // namespace

bool Cursor::visible() {
    return state.visible;
}
void Cursor::SetVisible(bool visible) {
    state.visible = visible;
}
CursorLockMode Cursor::lockState() {
    return state.lock;
}
void Cursor::SetLockState(CursorLockMode mode) {
    state.lock = mode;
}
void Cursor::Reset() {
    state = CursorState{};
}

}  // namespace engine
