// The game messenger: listeners keyed by string event names, carrying zero to
// three typed arguments. A broadcast reaches the listeners registered with the
// same argument types; a listener of other types is a logged error, never a
// crash. Listeners may add or remove listeners (their own included) while a
// broadcast runs: a broadcast calls the listeners present when it started that
// are still registered when their turn comes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

using ListenerId = std::uint64_t;

class EventBus {
public:
    // Registers fn for `name`; `owner` (may be null) lets RemoveListener(name, owner)
    // or RemoveOwner(owner) drop it later without keeping the id.
    template <typename... Args>
    ListenerId AddListener(const std::string& name, std::function<void(Args...)> fn, const void* owner = nullptr) {
        static_assert(sizeof...(Args) <= 3, "listeners take at most three arguments");
        auto entry = std::make_shared<Entry>();
        entry->id = ++nextId_;
        entry->owner = owner;
        entry->signature = std::type_index(typeid(void (*)(Args...)));
        entry->fn = std::make_shared<std::function<void(Args...)>>(std::move(fn));
        table_[name].push_back(entry);
        return entry->id;
    }

    // Convenience for lambdas: AddListener<int>(name, [](int){...}).
    template <typename... Args, typename F>
    ListenerId On(const std::string& name, F&& f, const void* owner = nullptr) {
        return AddListener<Args...>(name, std::function<void(Args...)>(std::forward<F>(f)), owner);
    }

    void RemoveListener(ListenerId id);
    void RemoveListener(const std::string& name, const void* owner);
    void RemoveOwner(const void* owner);
    void Clear() { table_.clear(); }
    bool HasListener(const std::string& name) const;
    int ListenerCount(const std::string& name) const;

    template <typename... Args>
    void Broadcast(const std::string& name, Args... args) {
        auto it = table_.find(name);
        if (it == table_.end()) return;
        const auto signature = std::type_index(typeid(void (*)(Args...)));
        std::vector<std::shared_ptr<Entry>> snapshot = it->second;
        for (auto& entry : snapshot) {
            if (entry->removed) continue;
            if (entry->signature != signature) {
                Log::Error("Messenger: listener of \"", name, "\" takes other argument types than the broadcast");
                continue;
            }
            auto fn = std::static_pointer_cast<std::function<void(Args...)>>(entry->fn);
            (*fn)(args...);
        }
    }

private:
    struct Entry {
        ListenerId id = 0;
        const void* owner = nullptr;
        std::type_index signature = std::type_index(typeid(void));
        std::shared_ptr<void> fn;
        bool removed = false;
    };
    void Erase(const std::function<bool(const Entry&)>& match);

    std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> table_;
    ListenerId nextId_ = 0;
};

// The game's own messenger (one per process); the SDK keeps a second EventBus.
class Messenger {
public:
    static EventBus& Bus();

    template <typename... Args, typename F>
    static ListenerId AddListener(const std::string& name, F&& f, const void* owner = nullptr) {
        return Bus().AddListener<Args...>(name, std::function<void(Args...)>(std::forward<F>(f)), owner);
    }
    template <typename... Args>
    static void Broadcast(const std::string& name, Args... args) {
        Bus().Broadcast<Args...>(name, args...);
    }
    static void RemoveListener(ListenerId id) { Bus().RemoveListener(id); }
    static void RemoveListener(const std::string& name, const void* owner) { Bus().RemoveListener(name, owner); }
    static void RemoveOwner(const void* owner) { Bus().RemoveOwner(owner); }
};

}  // namespace engine
