#pragma once
// DrawList: what one camera draws of the 3D world, in plain terms any back-end can take: a mesh, the
// matrix that places it in the world, a colour and a material per item, in the order collected.
// Geometry made for this frame only (particles, lines) lives in the list with its items. The
// signature tells two lists apart, so a frame whose lists did not change can be skipped.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 localToWorld = Matrix4x4::identity;
    // Multiplies the material's colour and the vertex colours.
    Color color = Color::white;
    // Outlives the drawing of the list (a renderer's own, or one the list keeps).
    const Material* material = nullptr;
    bool castShadows = true;
    bool receiveShadows = false;
};

class DrawList {
  public:
    void Add(DrawItem item);
    // A mesh and a material that live as long as this list, for geometry made for one frame.
    std::shared_ptr<Mesh> NewMesh();
    const Material* KeepMaterial(const Material& material);

    const std::vector<DrawItem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    void Clear();

    // A hash of everything the items show (meshes by identity and version, made meshes by content).
    std::uint64_t signature() const;

  private:
    std::vector<DrawItem> items_;
    std::vector<std::shared_ptr<Mesh>> madeMeshes_;
    std::vector<std::unique_ptr<Material>> keptMaterials_;
};

// The world-space box around a local box placed by `localToWorld`.
Bounds WorldBounds(const Matrix4x4& localToWorld, const Bounds& local);

}  // namespace engine
