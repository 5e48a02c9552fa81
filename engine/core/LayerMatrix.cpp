/*
 * Sets or clears a layer pair in both rows of the table, so a query in either order agrees.
 */
#include "engine/core/LayerMatrix.h"

namespace engine {

void LayerMatrix::SetIgnored(int layer1, int layer2, bool ignore) {
    const std::uint32_t bit1 = 1u << layer1;
    const std::uint32_t bit2 = 1u << layer2;
    if (ignore) {
        ignored_[layer1] |= bit2;
        ignored_[layer2] |= bit1;
    } else {
        ignored_[layer1] &= ~bit2;
        ignored_[layer2] &= ~bit1;
    }
}

}  // namespace engine
