#pragma once
// Writes an element tree as binary XML without a dictionary, in the canonical form of the
// platform's binary writer: every name inline, the shortest element, attribute and text records,
// and the closing end element folded into a final text record.
#include <cstdint>
#include <vector>

#include "engine/formats/NbfxElement.h"

namespace engine::formats {

class NbfxWriter {
  public:
    // The bytes of a document holding `root`. Prefixes are written as given; the caller declares them.
    static std::vector<std::uint8_t> Write(const NbfxElement& root);
};

}  // namespace engine::formats
