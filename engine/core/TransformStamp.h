#pragma once
// Remembers the versions of a transform and of its parents up to a given ancestor, so that a move of
// any of them, or a change of parent, reads as a mismatch. Cheaper than comparing world poses.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class TransformStamp {
  public:
    // `upTo` is included; none walks to the root.
    void Capture(const Transform* from, const Transform* upTo);
    bool Matches(const Transform* from, const Transform* upTo) const;
    void Clear() {
        count_ = 0;
        deeper_.clear();
    }

  private:
    static constexpr std::size_t kInline = 4;
    // Versions from `from` upwards, the first few kept inline (most objects sit near the root);
    // none until the first capture.
    std::uint64_t near_[kInline] = {};
    std::vector<std::uint64_t> deeper_;
    std::size_t count_ = 0;
};

}  // namespace engine
