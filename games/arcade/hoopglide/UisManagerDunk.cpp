/*
 * The start hook only forwards to ShowPanelHome, so the home view can be opened again the same
 * way.
 */
#include "games/arcade/hoopglide/UisManagerDunk.h"

#include "games/arcade/hoopglide/DunkButtons.h"
#include "games/arcade/hoopglide/Panel_HomeDunk.h"

namespace Hoopglide {

void UisManagerDunk::OnStart() {
    ShowPanelHome();
}

void UisManagerDunk::ShowPanelHome() {
    ShowOnTopWindow<Panel_HomeDunk>();
}

}  // namespace Hoopglide
