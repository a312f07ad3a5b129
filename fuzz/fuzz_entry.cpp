// The libFuzzer entry of one target; STARBRIDGE_FUZZ_CHECK names its check.
#include "checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    starbridge::fuzz::STARBRIDGE_FUZZ_CHECK({data, size});
    return 0;
}
