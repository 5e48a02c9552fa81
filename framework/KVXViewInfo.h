#pragma once
// One row of the view address table: a view class's full name and the resource path of its template.
#include <string>

namespace KVXUIManagerV2 {

struct KVXViewInfo {
    // Full class name with namespaces joined by '.', e.g. "KVXUIManagerV2.KVXPickerWheelPopUp".
    std::string ViewName;
    // Resource path of the view's object template.
    std::string Address = "Views/";
};

}  // namespace KVXUIManagerV2
