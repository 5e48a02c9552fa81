#pragma once
// MeshRenderer: a unit quad (1 x 1 world units, centred) in its object's x-y plane showing its
// material: the main texture at the material's offset and scale, tinted, or the plain colour.
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class MeshRenderer : public RenderComponent {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Material material_) : material(std::move(material_)) {}

    Material material;

    Bounds bounds() const override;
    void Draw(const DrawContext& context) override;

    std::string TypeName() const override { return "MeshRenderer"; }
};

}  // namespace engine
