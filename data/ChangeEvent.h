// A typed change event: callbacks added and removed by id, raised in the order they
// were added. A callback may remove itself or others while the event is raised.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <typename... Args>
class ChangeEvent {
public:
    using Callback = std::function<void(Args...)>;

    std::uint64_t Add(Callback cb) {
        entries_.push_back({++nextId_, std::move(cb)});
        return nextId_;
    }
    void Remove(std::uint64_t id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->id == id) {
                entries_.erase(it);
                return;
            }
    }
    void Raise(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (Contains(e.id)) e.cb(args...);
    }
    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::uint64_t id;
        Callback cb;
    };
    bool Contains(std::uint64_t id) const {
        for (const auto& e : entries_)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
};
