// Per-type single instances for the game's managers: created on first access and
// kept for the run. The registry destroys them in reverse creation order, so a
// test or a restarted application can start again from fresh managers.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class SingletonRegistry {
public:
    // Destroys every instance made so far, newest first.
    static void ResetAll();
    static void Register(std::function<void()> destroy);
};

template <typename T>
class Singleton {
public:
    static T& Instance() {
        // The only lock of the game: the accessor may be reached from an engine
        // worker thread handing a result back.
        std::lock_guard lock(Mutex());
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            SingletonRegistry::Register([] {
                std::unique_ptr<T> old;
                {
                    std::lock_guard relock(Mutex());
                    old = std::move(Slot());
                }
            });
        }
        return *slot;
    }
    static bool HasInstance() { return Slot() != nullptr; }

protected:
    Singleton() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
    static std::recursive_mutex& Mutex() {
        static std::recursive_mutex m;
        return m;
    }
};

}  // namespace engine
