/*
 * Both handlers open a view on the top window; neither of them hides this shop view itself.
 */
#include "games/arcade/hoopglide/Panel_ShopDunk.h"

#include "games/arcade/hoopglide/DunkButtons.h"
#include "games/arcade/hoopglide/Panel_StageDunk.h"

namespace Hoopglide {

void Panel_ShopDunk::ShowTestShop() {
    ShowOnTopWindow<Panel_ShopDunk>();
}

void Panel_ShopDunk::ShowTestStage() {
    ShowOnTopWindow<Panel_StageDunk>();
}

}  // namespace Hoopglide
