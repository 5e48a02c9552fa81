/*
 * Passes fuzzer input to the array preference check and aborts on failure.
 */
#include <cstdlib>

#include "fuzz/targets/PrefArrayCodecTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!Lumora::Modules::Orbshift::fuzz::PrefArrayCodecTarget({data, size})) std::abort();
    return 0;
}
