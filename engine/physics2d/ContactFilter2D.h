#pragma once
// Which colliders an overlap query keeps. The default drops triggers and keeps every layer.
#include <cstdint>

#include "engine/core/LayerMask.h"

namespace engine {

struct ContactFilter2D {
    // Keep trigger colliders too.
    bool useTriggers = false;
    // Keep only colliders on the layers of layerMask.
    bool useLayerMask = false;
    LayerMask layerMask = LayerMask::kAllLayers;

    static ContactFilter2D NoFilter() {
        ContactFilter2D filter;
        filter.useTriggers = true;
        return filter;
    }
    ContactFilter2D& SetLayerMask(LayerMask mask) {
        layerMask = mask;
        useLayerMask = true;
        return *this;
    }
};

}  // namespace engine
