#pragma once
// Base of every component that draws in world space (sprites, quads, lines, world text, particles):
// its sorting layer and order, and its bounds. Cameras draw them sorted by layer, order, then depth.
#include <string>
#include <string_view>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"

namespace engine {

class RenderComponent : public Component {
public:
    int sortingLayerID = 0;
    // Order within the sorting layer; higher draws later (in front).
    int sortingOrder = 0;

    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    // World-space bounds of what this renderer shows.
    virtual Bounds bounds() const;
    virtual void Draw(const DrawContext& context) = 0;
};

}  // namespace engine
