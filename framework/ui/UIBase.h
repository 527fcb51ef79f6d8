// The base of every panel: the order in which a panel is created, shown and
// hidden, the "UIShow" / "UIHide" messages with the panel's type, the dim mask
// behind dialogs (layers TWO and lower), the close animation and the hidden
// window re-opened after the panel has closed.
//
// Show: dim (when on TWO or lower, autoShowMask set and no hidden window; the
// parameterised shows always dim on those layers), OnBeforeShow, "UIShow",
// activate, OnShow. Hide: "UIHide", undim, OnHide, then the close state machine
// (the animator's "Close" state, or closeAnim, played to its end) runs in the
// per-frame step until OnAfterHide and deactivation. While closing the panel is
// still active, so a second Hide runs the whole hide sequence again.
//
// The animator is the panel's StateAnimator, if it has one; a panel without one,
// or without the close state, closes at once. Parameters of the shows are
// std::any values (object[]) or actions.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "data/ItemType.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "framework/ui/UIPanelType.h"

struct ItemGetAnimInfo;

namespace Assets::Scripts::UI {

enum class eReadyState {
    IDLE = 0,
    READY,
    OPEN_ANIM_START,
    OPEN_ANIM_PLAYING,
    OPEN_ANIM_COMPLETE,
    WILL_CLOSE,
    CLOSE_ANIM_START,
    CLOSE_ANIM_PLAYING,
    CLOSE_ANIM_COMPLETE,
    HIDDEN
};

class UIBase : public engine::CloneableComponent<UIBase> {
public:
    using Params = std::vector<std::any>;
    using Actions = std::vector<std::function<void()>>;

    static constexpr const char* OPEN_ANIM_NAME = "Open";
    static constexpr const char* CLOSE_ANIM_NAME = "Close";

    UILayer layer = UILayer::FOUR;
    engine::WeakRef<engine::StateAnimator> animator;
    eReadyState state = eReadyState::IDLE;
    std::string closeAnim;
    UIPanelType panelType = UIPanelType::Empty;
    UIPanelType hideWindow = UIPanelType::Empty;
    bool autoShowMask = true;

    UILayer Layer() const { return layer; }
    UIPanelType PanelType() const { return panelType; }
    UIPanelType HideWindow() const { return hideWindow; }
    bool AutoShowMask() const { return autoShowMask; }
    engine::StateAnimator* Animator() const { return animator.Get(); }

    void Init(UIPanelType ui);
    void Show();
    void Show(const Params& wndParams);
    void Show(const Actions& wndParams);
    void Hide();
    void ChangeReadyState(eReadyState st, bool isUpdate);
    void OpenHideWindow();
    void SetCloseAnim(const std::string& animName) { closeAnim = animName; }
    void PlayShowWndSound(float delta);

    virtual void OnInit() {}
    virtual void OnBeforeShow() {}
    virtual void OnBeforeShow(const Params&) {}
    virtual void OnBeforeShow(const Actions&) {}
    virtual void OnShow() {}
    virtual void OnShow(const Params&) {}
    virtual void OnShow(const Actions&) {}
    virtual void OnHide() {}
    virtual void OnAfterHide() {}
    virtual void PrepareItemFly(const std::vector<ItemGetAnimInfo>& infos);
    virtual void GetItemAnim(ItemType, int) {}
    virtual void GetItemAnimOnce(ItemType, int) {}
    // The back key reached this panel (the topmost open one first); true when it
    // was handled, false to let the panel below have it.
    virtual bool OnBack() { return false; }

    // The per-frame step; panels with work of their own override it and call this.
    void Update() override;

private:
    bool DimsScreen() const { return static_cast<int>(layer) <= static_cast<int>(UILayer::TWO); }
    template <typename P>
    void ShowWith(const P* params, bool alwaysDim);
    void CloseStep();
    bool closeStartPending_ = false;  // the close state was played; waiting one frame
};

// The shared dim mask: one full-screen image faded in behind the topmost dialog and out again.
class MyMask : public engine::CloneableComponent<MyMask> {
public:
    enum class MaskState { NONE = 0, SHOW = 1, HIDE = 2 };
    engine::WeakRef<engine::Image> background;
    MaskState state = MaskState::NONE;

    void Init();
    void Show(float time, float end, float delay);
    void Hide(float time, float end, float delay);
    bool MaskExisted() const;
    void SetColor(engine::Color color);
    MaskState GetState() const { return state; }
    void Update() override;
    void OnDestroy() override;

private:
    float Alpha() const;
    void SetAlpha(float a);
};

}  // namespace Assets::Scripts::UI

using Assets::Scripts::UI::eReadyState;
using Assets::Scripts::UI::MyMask;
using Assets::Scripts::UI::UIBase;
