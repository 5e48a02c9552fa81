#pragma once
// A strict reader of binary object streams that hold objects of one known class. The stream must
// name exactly the expected library, class, members and member types; no type is ever looked up
// or made from a name in the stream. Every length is checked against the bytes that remain, and
// object ids that are missing, repeated, unused or referenced twice are damage.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/formats/NrbfLayout.h"
#include "engine/formats/NrbfValue.h"
#include "engine/formats/Result.h"

namespace engine::formats {

struct NrbfLimits {
    // A larger input is refused before any record is read.
    std::size_t maxBytes = 1 << 16;
    // Objects nested deeper than this through members of the class's own type are damage.
    int maxDepth = 32;
    // The library record's name is read but not compared, for files written under another library
    // name. The class is still bound by its name and member layout alone.
    bool anyLibraryName = false;
};

class NrbfReader {
  public:
    // The root object. Bytes after the message end are not read.
    static Result<NrbfObject> Read(std::span<const std::uint8_t> bytes, const NrbfClassLayout& layout,
                                   const NrbfLimits& limits = {});
};

}  // namespace engine::formats
