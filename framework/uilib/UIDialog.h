// The dialog component of the interface library: an interface object that opens
// and closes through a fixed sequence of ready states, playing its animator's
// "Open" or "Close" state on the way, with hooks and callbacks before and after
// each half. The action queue opens and closes dialogs and waits for them to
// settle (state IDLE). UIFloatDialog closes on the back key and announces its
// shows and closes with the messages "float_dialog_show" / "float_dialog_hide".
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/singleton/Singleton.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"

namespace QuorlyGame {

class UIDialog : public engine::Component {
public:
    enum class ReadyState {
        IDLE = 0,
        READY = 1,
        OPEN_ANIM_START = 2,
        OPEN_ANIM_PLAYING = 3,
        OPEN_ANIM_COMPLETE = 4,
        WILL_CLOSE = 5,
        CLOSE_ANIM_START = 6,
        CLOSE_ANIM_PLAYING = 7,
        CLOSE_ANIM_COMPLETE = 8,
        HIDDEN = 9,
    };
    static constexpr const char* kTypeName = "UIDialog";
    static constexpr const char* OPEN_ANIM_NAME = "Open";
    static constexpr const char* CLOSE_ANIM_NAME = "Close";
    static const char* StateName(ReadyState s);

    engine::WeakRef<engine::StateAnimator> anim;
    ReadyState state = ReadyState::IDLE;
    bool isPlayAnim = true;
    std::function<void()> beforeShowCallback, afterShowCallback, beforeCloseCallback, afterCloseCallback;

    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeClose() {}
    virtual void AfterClose() {}
    // Entry points for dialog kinds; the plain dialog shows with its animation.
    virtual void Show() { Show(true); }
    virtual void Show(const std::vector<std::string>& /*wndParams*/) { Show(); }

    void Show(bool playAnim);
    void Close(bool playAnim);
    void ChangeReadyState(ReadyState st, bool isUpdate);
    void UpdateState();
    bool PlayOpenAnimation();
    bool PlayCloseAnimation();
    bool GetDialogActiveSelf() const { return gameObject()->activeSelf(); }
    void PlayAnim(const std::string& st);
    void SetAnimTrigger(const std::string& tg);

    void Update() override;

    // An instance of "Prefabs/" + templateName (T's type name when empty) under
    // `parent`, at the parent's origin and size; null when it cannot be made.
    template <typename T>
    static T* Create(engine::Transform* parent, const std::string& templateName = "") {
        const std::string path = "Prefabs/" + (templateName.empty() ? std::string(T::kTypeName) : templateName);
        engine::GameObject* go = engine::Template::Instantiate(path, parent);
        if (!go) return nullptr;
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalScale({1, 1, 1});
        if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) rt->SetSizeDelta({0, 0});
        return go->GetComponent<T>();
    }

private:
    bool PlayState(const char* name, ReadyState skipTo);
    bool InState(const char* name) const;
};

class UIFloatDialog : public UIDialog {
public:
    static constexpr const char* kTypeName = "UIFloatDialog";
    bool escape = true;
    bool dialogMsg = true;

    void BeforeShow() override;
    void AfterClose() override;
    void Update() override;
};

class UIDialogManager : public engine::Singleton<UIDialogManager> {};

}  // namespace QuorlyGame
