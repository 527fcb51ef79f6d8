/*
 * The panels look up their parts by path, and their buttons or timer all end in HidePanel. Button
 * listeners hold a weak reference to the panel and do nothing once it is gone. The wait panel's
 * timer is registered under its own handler, so it has to be taken off on hiding and on
 * destruction.
 */
#include "framework/widgets/SmallPanels.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"

namespace {
template <typename T>
T* Part(engine::Component* panel, const char* path) {
    // Null when either the path or the component is missing, so callers test the result.
    engine::Transform* t = panel->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
// The panel hides itself through the panel manager when it has a type, else directly.
void HidePanel(UIBase* panel) {
    // A panel with a type is hidden through the manager by that type, not by its pointer.
    if (panel->PanelType() != UIPanelType::Empty) UIManager::Instance().Hide(panel->PanelType());
    else panel->Hide();
}
}  // namespace

WaitUI::~WaitUI() {
    if (ScheduleManager* s = ScheduleManager::Instance()) s->Off(ScheduleUpdateHandler::Of(this, &WaitUI::OnTimeout));
}

void WaitUI::OnShow() {
    if (ScheduleManager* s = ScheduleManager::Instance()) {
        auto h = ScheduleUpdateHandler::Of(this, &WaitUI::OnTimeout);
        // Removing the handler first means a second show restarts the 3 s instead of leaving the
        // earlier timeout to cut it short.
        s->Off(h);
        s->Once(3, h);
    }
}

void WaitUI::OnHide() {
    if (ScheduleManager* s = ScheduleManager::Instance()) s->Off(ScheduleUpdateHandler::Of(this, &WaitUI::OnTimeout));
}

void WaitUI::OnTimeout(float) { HidePanel(this); }

void PopupWnd::OnInit() {
    // A reference that is already set is kept; the path is only the fallback.
    if (!txtContent) txtContent = Part<engine::Text>(this, "Content/txtContent");
    if (!btnAck) btnAck = Part<engine::Button>(this, "Content/btnAck");
    if (engine::Button* b = btnAck.Get()) {
        engine::WeakRef<PopupWnd> self(this);
        b->onClick.AddListener([self] {
            if (self) HidePanel(self.Get());
        });
    }
}

void PopupWnd::OnShow(const Params& wndParams) {
    if (!wndParams.empty()) {
        // The pointer form of any_cast gives null on another type, so a parameter that is not
        // exactly a std::string (a const char*, say) leaves the text as it was.
        if (const auto* s = std::any_cast<std::string>(wndParams.data())) {
            if (engine::Text* t = txtContent.Get()) t->text = *s;
        }
    }
    if (wndParams.size() > 1) {
        if (const auto* t = std::any_cast<UIPanelType>(&wndParams[1])) mUIType = *t;
    }
}

namespace Assets::Scripts::Error {
void InternetErrorUI::OnInit() {
    btnClose = Part<engine::Button>(this, "Content/Center/Box/btnClose");
    btnAck = Part<engine::Button>(this, "Content/Center/Box/btnOk");
    engine::WeakRef<InternetErrorUI> self(this);
    // Both buttons get the same listener, and a missing one is skipped.
    for (engine::Button* b : {btnClose.Get(), btnAck.Get()}) {
        if (b)
            b->onClick.AddListener([self] {
                if (self) HidePanel(self.Get());
            });
    }
}
}  // namespace Assets::Scripts::Error
