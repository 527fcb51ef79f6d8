/*
 * Removes listeners from a table keyed by event name, counts them, and holds the one bus the game
 * shares. Removal first marks an entry and then drops it from its list: a running broadcast walks
 * its own copy of the list, so the mark is what makes it pass over a listener removed meanwhile. A
 * list left empty leaves the table too.
 */
#include "engine/events/Messenger.h"

#include <algorithm>

namespace engine {

void EventBus::Erase(const std::function<bool(const Entry&)>& match) {
    for (auto it = table_.begin(); it != table_.end();) {
        auto& list = it->second;
        for (auto& e : list) {
            if (match(*e)) e->removed = true;
        }
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->removed; }), list.end());
        // Erasing invalidates the current iterator, so the walk goes on from the one erase
        // returns.
        it = list.empty() ? table_.erase(it) : std::next(it);
    }
}

void EventBus::RemoveListener(ListenerId id) {
    Erase([id](const Entry& e) { return e.id == id; });
}

void EventBus::RemoveListener(const std::string& name, const void* owner) {
    auto it = table_.find(name);
    if (it == table_.end()) return;
    auto& list = it->second;
    for (auto& e : list) {
        if (e->owner == owner) e->removed = true;
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->removed; }), list.end());
    if (list.empty()) table_.erase(it);
}

void EventBus::RemoveOwner(const void* owner) {
    // Null stands for no owner; matching it would drop the ownerless listeners of every event.
    if (owner == nullptr) return;
    Erase([owner](const Entry& e) { return e.owner == owner; });
}

bool EventBus::HasListener(const std::string& name) const { return ListenerCount(name) > 0; }

int EventBus::ListenerCount(const std::string& name) const {
    auto it = table_.find(name);
    return it == table_.end() ? 0 : static_cast<int>(it->second.size());
}

EventBus& Messenger::Bus() {
    static EventBus bus;
    return bus;
}

}  // namespace engine
