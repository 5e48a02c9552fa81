/*
 * Opens a shop view on the top window, with no Hide call of its own.
 */
#include "games/arcade/hoopglide/Panel_StageDunk.h"

#include "games/arcade/hoopglide/DunkButtons.h"
#include "games/arcade/hoopglide/Panel_ShopDunk.h"

namespace Hoopglide {

void Panel_StageDunk::ShowTestShop() {
    ShowOnTopWindow<Panel_ShopDunk>();
}

}  // namespace Hoopglide
