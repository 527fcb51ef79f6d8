// libFuzzer program for the remoteadsettings reader (see FuzzTargets.h).
#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunOne("remoteadsettings", data, size);
    return 0;
}
