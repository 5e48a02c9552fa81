#pragma once
// Remembers the versions of a transform and of its parents up to a given ancestor, so that a move of
// any of them, or a change of parent, reads as a mismatch. Cheaper than comparing world poses.
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class TransformStamp {
  public:
    // `upTo` is included; none walks to the root.
    void Capture(const Transform* from, const Transform* upTo);
    bool Matches(const Transform* from, const Transform* upTo) const;
    void Clear() { versions_.clear(); }

  private:
    // Versions from `from` upwards; empty until the first capture.
    std::vector<std::uint64_t> versions_;
};

}  // namespace engine
