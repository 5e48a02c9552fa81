#pragma once
// Which of the 32 layers collide with which: every pair collides until it is set apart. Both physics
// worlds filter their pairs through one of these.
#include <cstdint>

namespace engine {

class LayerMatrix {
  public:
    // Layers are numbers from 0 to 31.
    void SetIgnored(int layer1, int layer2, bool ignore);
    bool Ignored(int layer1, int layer2) const { return ((ignored_[layer1] >> layer2) & 1u) != 0; }
    // A layer out of range collides with every layer.
    bool Collide(int layer1, int layer2) const {
        if (!Valid(layer1) || !Valid(layer2)) return true;
        return !Ignored(layer1, layer2);
    }

  private:
    static bool Valid(int layer) { return layer >= 0 && layer < 32; }

    // Bit j of ignored_[i]: layers i and j do not collide.
    std::uint32_t ignored_[32] = {};
};

}  // namespace engine
