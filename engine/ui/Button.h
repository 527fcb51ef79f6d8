// A clickable element: calls its onClick listeners when tapped (down and up on
// it without a drag) while interactable (its own flag and the canvas groups
// above it). Its transition tints the target graphic (the Image on the same
// object unless set): normal, pressed while held, disabled when not interactable.
#pragma once

#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A list of parameterless listeners; a listener may add or remove listeners while it runs.
class UIEvent {
public:
    int AddListener(std::function<void()> fn) {
        listeners_[++next_] = std::move(fn);
        return next_;
    }
    void RemoveListener(int id) { listeners_.erase(id); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t size() const { return listeners_.size(); }
    void Invoke() const {
        auto copy = listeners_;
        for (auto& [id, fn] : copy) fn();
    }

private:
    std::map<int, std::function<void()>> listeners_;
    int next_ = 0;
};

class Button : public CloneableComponent<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    struct Colors {
        Color normal{1, 1, 1, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };
    UIEvent onClick;
    bool interactable = true;
    Colors colors;
    WeakRef<Graphic> targetGraphic;

    // Copies keep settings, not listeners or the target (a copy finds its own).
    Button() = default;
    Button(const Button& o) : CloneableComponent<Button>(o), interactable(o.interactable), colors(o.colors) {}

    bool IsInteractable() const;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void LateUpdate() override;
    void Update() override {}

private:
    void ApplyTint();
    bool held_ = false;
};

}  // namespace engine
