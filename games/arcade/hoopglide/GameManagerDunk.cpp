/*
 * Sets the screen to portrait when the manager starts.
 */
#include "games/arcade/hoopglide/GameManagerDunk.h"

using namespace engine;

namespace Hoopglide {

void GameManagerDunk::OnStart() {
    Screen::SetOrientation(ScreenOrientation::Portrait);
}

}  // namespace Hoopglide
