#pragma once
// MeshRenderer: shows its material on a mesh placed by its object's transform. With a mesh it is
// part of the 3D world (z-buffered, lit by the sun, drawn by every camera that sees its layer);
// without one it is a unit quad (1 x 1 world units, centred) in its object's x-y plane showing the
// main texture at the material's offset and scale, tinted, or the plain colour, sorted with the
// sprites. `color` tints this renderer alone, over the material's colour.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class MeshRenderer : public RenderComponent {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(Material material_) : material(std::move(material_)) {}
    MeshRenderer(std::shared_ptr<Mesh> mesh_, Material material_)
        : material(std::move(material_)), mesh(std::move(mesh_)) {}

    Material material;
    std::shared_ptr<Mesh> mesh;
    Color color = Color::white;
    // Shadows of this mesh fall on the receivers; this mesh shows the shadows cast on it.
    bool castShadows = true;
    bool receiveShadows = false;

    Bounds bounds() const override;
    void Draw(const DrawContext& context) override;
    bool AddToDrawList(DrawList& list, const DrawView& view) override;
    // The mesh by identity and version (edit it, then UploadChanges), the colour and the material.
    void AddDrawState(FrameHash& hash) const override;

    std::string TypeName() const override { return "MeshRenderer"; }
};

}  // namespace engine
