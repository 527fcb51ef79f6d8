#include "collection/EarnKeyHelpUI.h"

#include <string>

#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

namespace {
constexpr const char* kOwner = "EarnKeyHelpUI";
constexpr const char* kBox = "Content/Center/Box/";
}  // namespace

void EarnKeyHelpUI::OnInit() {
    engine::Transform* root = transform();
    const std::string box = kBox;
    engine::WeakRef<EarnKeyHelpUI> self(this);
    PanelButtons::Bind(root, kOwner, box + "BtnClose", [] { UIManager::Instance().Hide(UIPanelType::EarnKeyHelp); });
    PanelButtons::Bind(root, kOwner, box + "BtnOk", [self] {
        if (auto* p = self.Get()) p->OnPlayBtnClick();
    });
}

void EarnKeyHelpUI::OnShow() { clickPlay = false; }

void EarnKeyHelpUI::OnPlayBtnClick() {
    clickPlay = true;
    UIManager::Instance().Hide(UIPanelType::EarnKeyHelp);
}

void EarnKeyHelpUI::OnAfterHide() {
    if (!clickPlay) return;
    clickPlay = false;
    if (playCard) playCard();
}

bool EarnKeyHelpUI::OnBack() {
    UIManager::Instance().Hide(UIPanelType::EarnKeyHelp);
    return true;
}
