// Small control shells of the panel templates: an animated button shell
// (NewButton), a toggle with a tap sound (MyToggle), a touch area that plays a grab
// animation (UITouchManager), a bare drag reporter (DragItem) and a list-item shell
// whose parts are found on first use (UIItem).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/Toggle.h"

// Turns presses and releases into the animator triggers "Pressed" and "Normal"; AnimIn and AnimOut
// send "In" and "Out" through the same Trigger helper, which does nothing without an animator.
class NewButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::WeakRef<engine::GameObject> go;
    engine::WeakRef<engine::StateAnimator> animator;
    // True from an accepted press to the next release; presses in between are ignored.
    bool mPointerDown = false;
    engine::WeakRef<engine::Graphic> m_TargetGraphic;
    engine::UIEvent ClickEvent;
    engine::UIEvent& onClick() { return ClickEvent; }

    // Taken from this object itself; triggers sent before waking are dropped unless the animator
    // was already set.
    void Awake() override { animator = GetComponent<engine::StateAnimator>(); }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void AnimIn();
    void AnimOut();
    void ResetTrigger() {}  // the state player keeps no pending triggers to reset
    bool WantsUpdate() const override { return false; }

private:
    void Trigger(const char* name);
};

class MyToggle : public engine::Toggle {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};

// On each press the owner's callback runs first and the "Get" trigger follows.
class UITouchManager : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::WeakRef<engine::StateAnimator> animator;
    std::function<void()> PointerDownAction;
    void Awake() override { animator = GetComponent<engine::StateAnimator>(); }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBtnClick() {}
    bool WantsUpdate() const override { return false; }
};

// Records where a drag starts and ends and reports each point to its callback; positions between
// the two are not reported.
class DragItem : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    std::function<void(engine::Vector2)> beginAction, endAction;
    // Positions as the pointer events give them, stored before the matching callback runs, so a
    // callback can already read them here.
    engine::Vector2 startPos{}, endPos{};
    // Replaces both callbacks; an empty one is allowed and skipped.
    void SetDragItem(std::function<void(engine::Vector2)> begin, std::function<void(engine::Vector2)> end) {
        beginAction = std::move(begin);
        endAction = std::move(end);
    }
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    // Points from the end back to the start: a drag from (100, 50) to (130, 50) gives (-30, 0). It
    // is meaningful once the drag has ended, as endPos until then holds its earlier value.
    engine::Vector2 GetOffsetPos() const { return startPos - endPos; }
    bool WantsUpdate() const override { return false; }
};

class UIItem : public engine::Component {
public:
    std::function<void()> disEnableAction;
    // The child named "content", found in Awake; Btn, Img and Txt search below it and give null
    // while it is unset.
    engine::WeakRef<engine::GameObject> content;
    void Awake() override;
    engine::Button* Btn();
    engine::Image* Img();
    engine::Text* Txt();
    virtual void Show() {}
    virtual void Hide() {}
    bool WantsUpdate() const override { return false; }

private:
    template <typename T>
    T* Part(engine::WeakRef<T>& cache, const char* child);
    // Caches filled by Part on first use.
    engine::WeakRef<engine::Button> mBtn;
    engine::WeakRef<engine::Image> mImg;
    engine::WeakRef<engine::Text> mTxt;
};
