/*
 * Opens a popup on this view by its class name.
 */
#include "framework/DemoView1.h"

namespace KVXUIManagerV2 {

void DemoView1::Next() {
    ShowSubView("KVXUIManagerV2.KVXPickerWheelPopUp");
}

}  // namespace KVXUIManagerV2
