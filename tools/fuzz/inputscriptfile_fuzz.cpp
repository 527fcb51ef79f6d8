// libFuzzer program for the inputscriptfile reader (see FuzzTargets.h).
#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunOne("inputscriptfile", data, size);
    return 0;
}
