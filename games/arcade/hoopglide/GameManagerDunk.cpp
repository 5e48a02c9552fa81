#include "games/arcade/hoopglide/GameManagerDunk.h"

using namespace engine;

namespace Hoopglide {

void GameManagerDunk::Start() {
    Screen::SetOrientation(ScreenOrientation::Portrait);
}

}  // namespace Hoopglide
