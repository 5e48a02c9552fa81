#pragma once
// Sampled property values of one evaluation, blended by weight before they are written to objects.
// Transform components driven in the same evaluation are written together, one vector per property,
// so that driving only z of the Euler angles never re-derives x and y from a quaternion in between.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
struct CurveBinding;

class PoseBuffer {
  public:
    // Blends a sampled value in: the first value of a binding is taken as is, later ones are
    // interpolated toward by `weight`.
    void Blend(const CurveBinding& binding, float value, float weight);
    // Blends every value of another buffer in by `weight` (layer composition).
    void BlendAll(const PoseBuffer& other, float weight);
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    // Value sampled for a path and property, if any (tests and debugging).
    const float* Find(const std::string& path, const std::string& property) const;

    // Writes every value to the objects under `root`; paths that name no object are skipped.
    void Apply(SceneObject* root) const;

  private:
    struct Entry {
        const CurveBinding* binding;
        float value;
    };
    Entry* FindEntry(const CurveBinding& binding);
    std::vector<Entry> entries_;
};

}  // namespace engine
