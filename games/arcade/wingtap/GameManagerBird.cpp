#include "games/arcade/wingtap/GameManagerBird.h"

namespace Wingtap {

void GameManagerBird::Start() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
}

}  // namespace Wingtap
