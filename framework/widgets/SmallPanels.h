// Three small panels: the purchase wait panel (hides itself 3 s after each show),
// a message box whose OK button hides it (it also serves as the card game's
// no-more-moves notice), and the connection-error box.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "framework/ui/UIBase.h"

class WaitUI : public engine::CloneableComponent<WaitUI, UIBase> {
public:
    ~WaitUI() override;
    using UIBase::OnShow;  // keeps the other overloads visible
    void OnShow() override;
    void OnHide() override;

private:
    void OnTimeout(float);
};

class PopupWnd : public engine::CloneableComponent<PopupWnd, UIBase> {
public:
    engine::WeakRef<engine::Text> txtContent;
    engine::WeakRef<engine::Button> btnAck;
    UIPanelType mUIType = UIPanelType::Empty;
    void OnInit() override;
    using UIBase::OnShow;  // keeps the other overloads visible
    void OnShow(const Params& wndParams) override;
};

namespace Assets::Scripts::Error {
class InternetErrorUI : public engine::CloneableComponent<InternetErrorUI, UIBase> {
public:
    engine::WeakRef<engine::Text> txtTitle, txtTips;
    engine::WeakRef<engine::Button> btnAck, btnClose;
    void OnInit() override;
};
}  // namespace Assets::Scripts::Error
