#pragma once
// The platformer's lobby, stage 0 of the stage list: two characters, a key, the door to the stage
// chooser, the exit door that leads on to the furthest stage reached, and the no-hearts popup.
#include "engine/core/Template.h"

namespace Tandemtrek {

engine::Template LobbyTemplate();

}  // namespace Tandemtrek
