/*
 * Runs a dialog through its show and close sequences and builds dialogs from templates. Show and
 * Close check the request, set state and call Step at once, so a sequence normally finishes inside
 * the call. Update serves only a state that ChangeReadyState left pending. Instantiate registers
 * the component types before it loads a template.
 */
#include "services/UIDialog.h"

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "services/AdRewardBoard.h"
#include "services/SdkDialogs.h"
#include "services/SelfAd.h"

namespace QuorlySDK {

void UIDialog::Show() {
    // A dialog already shown (and not closing) is left as it is.
    if (state == 1 || (state == 0 && shown_ && GetDialogActiveSelf())) return;
    state = 1;
    Step();
}

void UIDialog::Close() {
    // A dialog never shown counts as closed, even if its object is active, so Close leaves that
    // object alone.
    if (state == 2 || state == 3 || (state == 0 && !shown_)) return;
    state = 2;
    Step();
}

// Bypasses the guards of Show and Close: (3, true) hides the object without running the close
// hooks, while (1, false) leaves the show sequence to the next Update.
void UIDialog::ChangeReadyState(int st, bool isUpdate) {
    if (st == state) return;
    state = st;
    if (isUpdate) Step();
}

bool UIDialog::GetDialogActiveSelf() const { return gameObject() && gameObject()->activeSelf(); }

void UIDialog::Update() {
    if (state != 0) Step();
}

void UIDialog::Step() {
    switch (state) {
        case 1:
            if (beforeShowCallback) beforeShowCallback();
            BeforeShow();
            gameObject()->SetActive(true);
            // Settled before the after-hooks run, so a Close made from AfterShow passes its guard.
            state = 0;
            shown_ = true;
            AfterShow();
            if (afterShowCallback) afterShowCallback();
            break;
        case 2:
            if (beforeCloseCallback) beforeCloseCallback();
            BeforeClose();
            state = 3;
            // Runs case 3 at once, so the after-close hooks find the object inactive and may call
            // Show again.
            Step();
            AfterClose();
            if (afterCloseCallback) afterCloseCallback();
            break;
        case 3:
            gameObject()->SetActive(false);
            state = 0;
            shown_ = false;
            break;
        default: break;
    }
}

engine::GameObject* UIDialog::Instantiate(engine::GameObject* parent, const std::string& name) {
    RegisterComponents();
    engine::GameObject* go = engine::Template::Instantiate("Prefabs/" + name, parent ? parent->transform() : nullptr);
    if (!go) {
        engine::Log::Error("[QuorlySDK]:dialog template Prefabs/", name, " cannot be loaded");
        return nullptr;
    }
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalScale({1, 1, 1});
    // With stretched anchors a zero size delta makes the dialog as large as its parent; a plain
    // Transform is skipped.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) rect->SetSizeDelta({0, 0});
    return go;
}

void UIDialog::Missing(const std::string& name) {
    engine::Log::Error("[QuorlySDK]:dialog template Prefabs/", name, " holds no dialog of its kind");
}

void UIDialog::RegisterComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UITipRate>("UITipRate");
    ComponentRegistry::Register<UIQuitWindow>("UIQuitWindow");
    ComponentRegistry::Register<UIGDPRConfirmDialog>("UIGDPRConfirmDialog");
    ComponentRegistry::Register<SelfAdInterstitial>("SelfAdInterstitial");
    ComponentRegistry::Register<SelfAdQuitDialog>("SelfAdQuitDialog");
}

}  // namespace QuorlySDK
