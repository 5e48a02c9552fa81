/*
 * Opens its sub view by type instead of by name.
 */
#include "framework/DemoView2.h"

#include "framework/DemoView1.h"

namespace KVXUIManagerV2 {

void DemoView2::Next() {
    ShowSubView<DemoView1>();
}

}  // namespace KVXUIManagerV2
