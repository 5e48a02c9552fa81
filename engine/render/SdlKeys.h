#pragma once
// The desktop keys the engine knows, from SDL key codes.
#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine
