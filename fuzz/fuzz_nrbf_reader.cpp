/*
 * Passes fuzzer input to the binary object check and aborts on failure.
 */
#include <cstdlib>

#include "fuzz/targets/NrbfReaderTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!engine::formats::fuzz::NrbfReaderTarget({data, size})) std::abort();
    return 0;
}
