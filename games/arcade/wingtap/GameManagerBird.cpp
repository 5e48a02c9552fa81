/*
 * Requests portrait orientation when the component starts.
 */
#include "games/arcade/wingtap/GameManagerBird.h"

namespace Wingtap {

void GameManagerBird::OnStart() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
}

}  // namespace Wingtap
