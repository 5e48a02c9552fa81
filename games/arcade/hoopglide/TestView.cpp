/*
 * The three handlers share one opening call and differ only in the view type; none of them hides
 * this view itself.
 */
#include "games/arcade/hoopglide/TestView.h"

#include "games/arcade/hoopglide/DunkButtons.h"
#include "games/arcade/hoopglide/Panel_ShopDunk.h"
#include "games/arcade/hoopglide/Panel_StageDunk.h"

namespace Hoopglide {

void TestView::ShowTestView() {
    ShowOnTopWindow<TestView>();
}

void TestView::ShowPanelShop() {
    ShowOnTopWindow<Panel_ShopDunk>();
}

void TestView::ShowPanelStage() {
    ShowOnTopWindow<Panel_StageDunk>();
}

}  // namespace Hoopglide
