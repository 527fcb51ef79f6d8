// The SDK's own small dialog layer, apart from the game's panel manager: a scene
// component with a show/close state machine and four hooks, and the creation of a
// dialog from its template "Prefabs/<name>" under a parent. Showing a shown dialog or
// closing a closed one does nothing, so a second tap never runs a sequence twice.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace QuorlySDK {

class UIDialog : public engine::Component {
public:
    // 0 settled, 1 show requested, 2 close requested, 3 closed (about to be deactivated).
    int state = 0;
    std::function<void()> beforeShowCallback, afterShowCallback, beforeCloseCallback, afterCloseCallback;

    void Show();
    void Close();
    void ChangeReadyState(int st, bool isUpdate);
    bool GetDialogActiveSelf() const;
    void Update() override;

    // Instantiates "Prefabs/<templateName>" (the class name `T::kName` when empty) under
    // `parent`, fitted to it; its component T, or null (logged) when the template is
    // missing or holds no T.
    template <typename T>
    static T* Create(engine::GameObject* parent, const std::string& templateName = "") {
        engine::GameObject* go = Instantiate(parent, templateName.empty() ? std::string(T::kName) : templateName);
        if (!go) return nullptr;
        T* dialog = go->GetComponent<T>();
        if (!dialog) Missing(templateName.empty() ? std::string(T::kName) : templateName);
        return dialog;
    }
    // Registers the SDK dialogs' component types with the templates (once).
    static void RegisterComponents();

protected:
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeClose() {}
    virtual void AfterClose() {}

private:
    void Step();
    bool shown_ = false;  // the last finished sequence was a show
    static engine::GameObject* Instantiate(engine::GameObject* parent, const std::string& name);
    static void Missing(const std::string& name);
};

}  // namespace QuorlySDK
