#pragma once
// The characters' colours, one per character index.
#include <vector>

#include "engine/core/Color.h"

namespace Tandemtrek {

struct SO_ColorList {
    std::vector<engine::Color> Colors;
};

}  // namespace Tandemtrek
