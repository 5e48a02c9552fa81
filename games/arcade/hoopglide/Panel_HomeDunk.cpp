/*
 * Wires the home buttons at the start: play replaces this view with the in-game one, while shop
 * and stage open on top and leave it in place.
 */
#include "games/arcade/hoopglide/Panel_HomeDunk.h"

#include "games/arcade/hoopglide/DunkButtons.h"
#include "games/arcade/hoopglide/Panel_InGameDunk.h"
#include "games/arcade/hoopglide/Panel_ShopDunk.h"
#include "games/arcade/hoopglide/Panel_StageDunk.h"

using namespace Hoopglide;

void Panel_HomeDunk::OnStart() {
    engine::WireButton(buttonPlay, this, [this] { ShowPanelInGame(); });
    engine::WireButton(buttonShop, this, [this] { ShowShopDunk(); });
    engine::WireButton(buttonStage, this, [this] { ShowStageDunk(); });
}

void Panel_HomeDunk::ShowPanelInGame() {
    // Panel_InGameDunk begins its countdown in its own OnStart, so play needs no further call
    // here.
    ShowOnTopWindow<Panel_InGameDunk>();
    Hide();
}

void Panel_HomeDunk::ShowShopDunk() {
    ShowOnTopWindow<Panel_ShopDunk>();
}

void Panel_HomeDunk::ShowStageDunk() {
    ShowOnTopWindow<Panel_StageDunk>();
}
