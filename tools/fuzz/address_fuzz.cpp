// libFuzzer program for the address reader (see FuzzTargets.h).
#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunOne("address", data, size);
    return 0;
}
