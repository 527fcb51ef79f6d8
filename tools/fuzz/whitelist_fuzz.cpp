// libFuzzer program for the whitelist reader (see FuzzTargets.h).
#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunOne("whitelist", data, size);
    return 0;
}
