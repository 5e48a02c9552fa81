#pragma once
// Reads binary XML written without a dictionary into an element tree. Tolerant of the record
// choices any writer may make (long or short forms, other prefixes, separate end elements), and
// refuses what a dictionary-less document cannot hold: dictionary strings and array records.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/formats/NbfxElement.h"
#include "engine/formats/Result.h"

namespace engine::formats {

struct NbfxLimits {
    // A larger input is refused before any record is read.
    std::size_t maxBytes = 1 << 20;
    // Elements nested deeper than this are damage; it also bounds the reader's recursion.
    int maxDepth = 64;
};

class NbfxReader {
  public:
    // The one root element of the document, with every prefix resolved to its namespace.
    static Result<NbfxElement> Read(std::span<const std::uint8_t> bytes, const NbfxLimits& limits = {});
};

}  // namespace engine::formats
