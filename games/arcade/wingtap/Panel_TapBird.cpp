/*
 * Stands between the opening of the scene and the run: a tap shows the in-game view, whose own
 * set-up makes the run live, and then hides this one.
 */
#include "games/arcade/wingtap/Panel_TapBird.h"

#include "engine/ui/ButtonWiring.h"
#include "framework/KVXWindow.h"
#include "games/arcade/wingtap/Panel_InGameBird.h"

namespace Wingtap {

void Panel_TapBird::OnStart() {
    if (!gameManager) gameManager = engine::FindFirst<GameManagerBird>();
    engine::WireButton(buttonTap, this, [this] { IsTapBird(); });
}

void Panel_TapBird::IsTapBird() {
    if (auto* top = KVXUIManagerV2::KVXWindow::FindTopWindow()) top->ShowSubView<Panel_InGameBird>();
    Hide();
}

}  // namespace Wingtap
