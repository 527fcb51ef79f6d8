// libFuzzer program for the promotion reader (see FuzzTargets.h).
#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunOne("promotion", data, size);
    return 0;
}
