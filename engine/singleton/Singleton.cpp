/*
 * Keeps the singletons' destroy functions in the order they were registered and runs them
 * backwards.
 */
#include "engine/singleton/Singleton.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Destroyers() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void SingletonRegistry::Register(std::function<void()> destroy) { Destroyers().push_back(std::move(destroy)); }

void SingletonRegistry::ResetAll() {
    // Detached first, so a Register call made during destruction goes to a fresh list.
    auto list = std::move(Destroyers());
    Destroyers().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}

}  // namespace engine
