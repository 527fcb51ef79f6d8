// Keeps Mesa's software driver loaded for the whole test run. SDL unloads the
// OpenGL driver at SDL_Quit; the driver's caches, still referenced from its own
// globals, would then look like leaks to LeakSanitizer. Resident, they stay
// reachable and the leak check stays meaningful for our own code.
#include <dlfcn.h>

#include <initializer_list>

namespace {

[[maybe_unused]] const bool kDriverResident = [] {
    for (const char* path :
         {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
          "/usr/lib64/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"})
        if (dlopen(path, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE)) return true;
    return false;
}();

}  // namespace
