#pragma once
// Base of every component that draws in world space (sprites, quads, lines, world text, particles):
// its sorting layer and order, and its bounds. Cameras first draw the 3D draw list (what renderers
// add to it, z-buffered), then the other renderers sorted by layer, order, then depth.
#include <string>
#include <string_view>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameHash.h"

namespace engine {

class Camera;

// The camera a draw list is made for.
struct DrawView {
    const Camera& camera;
    bool perspective = false;
    Vector3 position;
    Quaternion rotation;
    // World to camera space.
    Matrix4x4 view;
};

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
    // Adds this renderer's geometry to a camera's 3D draw list; false leaves it to Draw.
    virtual bool AddToDrawList(DrawList& list, const DrawView& view);
    // Adds what this renderer would draw, beyond its transform and sorting, to the frame's hash: the
    // same from one frame to the next when its picture did not change. The default differs every
    // time, so a renderer that does not say what it draws is drawn every frame.
    virtual void AddDrawState(FrameHash& hash) const;
};

}  // namespace engine
