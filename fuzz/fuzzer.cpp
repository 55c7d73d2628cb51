// libFuzzer's way into the target that the build names.
#include <cstdint>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tesselund::fuzz::Target target = tesselund::fuzz::TESSELUND_FUZZ_TARGET();
    target({reinterpret_cast<const char*>(data), size});
    return 0;
}
