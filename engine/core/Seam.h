// A seam: a call that a lower floor declares and a higher floor fills in (the card
// game asking the game screen to hide its side buttons, the framework asking the
// services to hide a banner). Each seam has a name and lists itself in one registry
// for as long as it exists, so the composition root can ask, once everything is
// wired, which seams nobody plugged and fail loudly instead of letting a forgotten
// call do nothing. Calling an empty seam does nothing (and gives the result type's
// default value): the start-up check, not the call, is where an empty seam shows.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class SeamBase;

// The seams that exist now, in the order they were made.
class Seams {
public:
    // The names of the seams that are empty, sorted.
    static std::vector<std::string> Unplugged();
    static std::size_t Count() { return List().size(); }

private:
    friend class SeamBase;
    static std::vector<const SeamBase*>& List() {
        static std::vector<const SeamBase*> list;
        return list;
    }
};

class SeamBase {
public:
    explicit SeamBase(const char* name) : name_(name), listed_(true) { Seams::List().push_back(this); }
    // A copy (a test keeping the hooks to put them back) carries the name but is not
    // listed: only the seams the game calls through are checked.
    SeamBase(const SeamBase& o) : name_(o.name_), listed_(false) {}
    // A seam keeps its name and its place in the list: Seam's assignments take over the
    // function only.
    SeamBase& operator=(const SeamBase&) = delete;
    virtual ~SeamBase() {
        if (!listed_) return;
        auto& list = Seams::List();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }

    const char* name() const { return name_; }
    virtual bool plugged() const = 0;

private:
    const char* name_;
    bool listed_;
};

inline std::vector<std::string> Seams::Unplugged() {
    std::vector<std::string> out;
    for (const SeamBase* s : List())
        if (!s->plugged()) out.emplace_back(s->name());
    std::sort(out.begin(), out.end());
    return out;
}

template <class Signature>
class Seam;

template <class R, class... Args>
class Seam<R(Args...)> final : public SeamBase {
public:
    using Function = std::function<R(Args...)>;

    explicit Seam(const char* name) : SeamBase(name) {}
    Seam(const Seam&) = default;
    // Assigning one seam to another takes over its function only.
    Seam& operator=(const Seam& o) {
        fn_ = o.fn_;
        return *this;
    }
    Seam& operator=(Seam&& o) noexcept {
        fn_ = std::move(o.fn_);
        return *this;
    }
    ~Seam() override = default;

    // Plugs (or, with an empty function or nullptr, unplugs) the seam.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Seam>>>
    Seam& operator=(F&& f) {
        fn_ = Function(std::forward<F>(f));
        return *this;
    }
    Seam& operator=(std::nullptr_t) {
        fn_ = nullptr;
        return *this;
    }

    bool plugged() const override { return static_cast<bool>(fn_); }
    explicit operator bool() const { return plugged(); }

    R operator()(Args... args) const {
        if (!fn_) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return fn_(std::forward<Args>(args)...);
    }

    // The plugged function, for a caller that keeps it to put it back later or hands it on.
    const Function& function() const { return fn_; }
    operator const Function&() const { return fn_; }  // NOLINT(google-explicit-constructor)

private:
    Function fn_;
};

}  // namespace engine
