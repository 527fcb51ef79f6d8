#include "engine/routine/Task.h"

namespace engine::detail {

void LogTaskException(const std::exception_ptr& e) {
    // A failure rethrown into each awaiter reaches this once per level; the
    // first (innermost) report is the one that names the cause.
    static thread_local std::exception_ptr last;
    if (e == last) return;
    last = e;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Exception("Unhandled exception in task: ", ex.what());
    } catch (...) {
        Log::Exception("Unhandled exception in task: unknown error");
    }
}

}  // namespace engine::detail
