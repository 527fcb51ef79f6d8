/*
 * A click on a star fills the row up to it, records the score and goes straight on to closing; the
 * close button and back take the same closing path with the score still 0. That path sends the
 * rating events and hides the panel, and OnAfterHide then reports the popup as finished.
 */
#include "home/CommentUI.h"

#include <string>

#include "effects/HelperPopWnd.h"
#include "effects/HelperTips.h"
#include "engine/platform/Native.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"
#include "services/SdkDialogs.h"
#include "services/TAEvent.h"

namespace {
constexpr const char* kOwner = "CommentUI";
constexpr const char* kBox = "Content/Center/Box/";
}  // namespace

void CommentUI::OnInit() {
    engine::Transform* root = transform();
    const std::string box = kBox;
    engine::WeakRef<CommentUI> self(this);
    PanelButtons::Bind(root, kOwner, box + "btnClose", [self] {
        if (auto* p = self.Get()) p->OnBtnCloseClick();
    });
    for (int i = 0; i < kStars; ++i) {
        const std::string star = box + "StarPart/Star" + std::to_string(i);
        // The button sits on the outer node and only its inner "Star" is switched, so an unlit
        // star can still be clicked.
        starGo[i] = PanelButtons::Node(root, kOwner, star + "/Star");
        // The index is captured by value, so each listener keeps its own.
        PanelButtons::Bind(root, kOwner, star, [self, i] {
            if (auto* p = self.Get()) p->OnBtnStarClick(i);
        });
    }
}

void CommentUI::OnShow() {
    // Answered from the moment it shows, even if the game is left while it is open.
    QuorlySDK::RateController::Instance().SetIsRated(true);
    // A new show asks anew: the stars of an earlier answer are not kept.
    mSelectStarNum = 0;
    for (auto& star : starGo) PanelButtons::SetActive(star.Get(), true);
}

void CommentUI::OnBtnStarClick(int index) {
    if (index < 0 || index >= kStars) return;
    // Index 2 lights stars 0, 1 and 2 and gives a score of 3.
    for (int j = 0; j < kStars; ++j) PanelButtons::SetActive(starGo[j].Get(), j <= index);
    mSelectStarNum = index + 1;
    OnBtnCloseClick();
}

void CommentUI::OnBtnCloseClick() {
    const int n = mSelectStarNum;
    // Only scores of 4 and up open the store page.
    if (n >= 4) engine::Native::OpenURL(QuorlySDK::RateController::StorePage());
    Helper::ShowTipsPopup("Thank you for rating the game!", true);
    QuorlySDK::RateController::Instance().SetIsRated(true);
    QuorlyGame::TAEvent::SendRateEvent(n);
    // A score of 0 means no star was chosen and is sent as "close_btn"; 3 is sent as "3".
    QuorlyGame::TAEvent::SendCommentWndCloseEvent(n <= 0 ? "close_btn" : std::to_string(n));
    UIManager::Instance().Hide(UIPanelType::Comment);
}

bool CommentUI::OnBack() {
    OnBtnCloseClick();
    return true;
}

void CommentUI::OnAfterHide() { Helper::FinishPopWndAction(UIPanelType::Comment); }
