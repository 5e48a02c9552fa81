/*
 * The tap button is wired on start; a tap opens the in-game view first and then hides this one.
 */
#include "games/arcade/hoopglide/Panel_TapDunk.h"

#include "games/arcade/hoopglide/DunkButtons.h"
#include "games/arcade/hoopglide/Panel_InGameDunk.h"

namespace Hoopglide {

void Panel_TapDunk::OnStart() {
    engine::WireButton(buttonTap, this, [this] { ShowPanelInGame(); });
}

void Panel_TapDunk::ShowPanelInGame() {
    ShowOnTopWindow<Panel_InGameDunk>();
    Hide();
}

}  // namespace Hoopglide
