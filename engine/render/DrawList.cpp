/*
 * Collects the items one camera draws, owns the meshes and materials made for them, and hashes the
 * lot for comparison with another list. Add guarantees that stored items have a mesh and a
 * material, and signature relies on this when it dereferences both. Clear drops the items together
 * with what the list owns.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {
namespace {

// Takes in bytes one by one, XOR then multiply, so their order counts. Values go in by raw bytes:
// 0.0 and -0.0 hash differently, and types with padding should be added field by field.
struct Hasher {
    std::uint64_t value = 1469598103934665603ull;
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    template <typename T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
    void AddColor(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
};

}  // namespace

void DrawList::Add(DrawItem item) {
    if (!item.mesh || !item.material) return;
    items_.push_back(std::move(item));
}

std::shared_ptr<Mesh> DrawList::NewMesh() {
    madeMeshes_.push_back(std::make_shared<Mesh>());
    return madeMeshes_.back();
}

const Material* DrawList::KeepMaterial(const Material& material) {
    // Each copy is allocated on its own, so pointers handed out stay valid while the vector grows.
    // They end with Clear.
    keptMaterials_.push_back(std::make_unique<Material>(material));
    return keptMaterials_.back().get();
}

void DrawList::Clear() {
    items_.clear();
    madeMeshes_.clear();
    keptMaterials_.clear();
}

std::uint64_t DrawList::signature() const {
    Hasher h;
    std::unordered_set<const Mesh*> made;
    for (const auto& m : madeMeshes_) made.insert(m.get());
    for (const DrawItem& item : items_) {
        const Mesh* mesh = item.mesh.get();
        // Meshes made for one frame may get a new address each time, so their contents are hashed.
        // Other meshes use address and version, which spares reading their vertices; an edit that
        // leaves the version alone goes unnoticed.
        if (made.contains(mesh)) {
            h.Bytes(mesh->vertices.data(), mesh->vertices.size() * sizeof(Vector3));
            h.Bytes(mesh->triangles.data(), mesh->triangles.size() * sizeof(int));
            for (const Color& c : mesh->colors) h.AddColor(c);
        } else {
            h.Add(mesh);
            h.Add(mesh->version());
        }
        h.Bytes(item.localToWorld.m, sizeof item.localToWorld.m);
        h.AddColor(item.color);
        const Material& m = *item.material;
        h.AddColor(m.color);
        // Textures count by address only, so changed pixels in the same texture do not alter the
        // signature.
        h.Add(m.mainTexture.get());
        h.Add(m.mainTextureOffset.x);
        h.Add(m.mainTextureOffset.y);
        h.Add(m.mainTextureScale.x);
        h.Add(m.mainTextureScale.y);
        h.Add(m.shading);
        h.Add(m.twoSided);
        h.Add(m.depthBias);
        h.Add(item.castShadows);
        h.Add(item.receiveShadows);
    }
    return h.value;
}

Bounds WorldBounds(const Matrix4x4& localToWorld, const Bounds& local) {
    const Vector3 centre = localToWorld.MultiplyPoint3x4(local.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        // Absolute values make each local axis add to the box whatever its direction: extents (1,
        // 1, 1) turned 45 degrees about z become about (1.41, 1.41, 1).
        extents[row] = std::fabs(localToWorld(row, 0)) * local.extents.x +
                       std::fabs(localToWorld(row, 1)) * local.extents.y +
                       std::fabs(localToWorld(row, 2)) * local.extents.z;
    }
    Bounds b;
    b.center = centre;
    b.extents = extents;
    return b;
}

}  // namespace engine
