#include "games/platformer/flow/MenuManager.h"

namespace Tandemtrek {

void MenuManager::OnStart() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
}

}  // namespace Tandemtrek
