/*
 * Wires the help panel to a DragTest pager that holds the current page and the page count. The
 * previous and next buttons change nothing themselves: they ask the pager for a step, and the
 * callback given to it in OnInit refreshes buttons, dots and tip from the page it then reports.
 * The pager is held weakly, so without one the panel reads page 0 of 0 and paging does nothing.
 */
#include "events/daily/DailyChallengeHelpUI.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/DragTest.h"
#include "screens/PanelButtons.h"

namespace {
constexpr const char* kOwner = "DailyChallengeHelpUI";
constexpr const char* kBox = "Content/Center/Box/";
}  // namespace

void DailyChallengeHelpUI::OnInit() {
    engine::Transform* root = transform();
    const std::string box = kBox;
    engine::WeakRef<DailyChallengeHelpUI> self(this);
    auto on = [self](void (DailyChallengeHelpUI::*m)()) {
        return [self, m] {
            if (auto* p = self.Get()) (p->*m)();
        };
    };
    PanelButtons::Bind(root, kOwner, box + "Bg/BtnClose", on(&DailyChallengeHelpUI::OnBtnCloseClick));
    PanelButtons::Bind(root, kOwner, box + "PreBtn/On", on(&DailyChallengeHelpUI::OnPreBtnClick));
    PanelButtons::Bind(root, kOwner, box + "NextBtn/On", on(&DailyChallengeHelpUI::OnNextBtnClick));
    preBtn_ = PanelButtons::Node(root, kOwner, box + "PreBtn/On");
    nextBtn_ = PanelButtons::Node(root, kOwner, box + "NextBtn/On");
    tip_ = PanelButtons::TextAt(root, box + "Bg/Tip");
    PanelButtons::SetActive(preBtn_.Get(), false);

    // The paging view over the scroll area; its content has one child per page.
    if (engine::GameObject* view = PanelButtons::Node(root, kOwner, box + "Bg/Scroll View")) {
        engine::ScrollRect* scroll = PanelButtons::Scroll(view, nullptr, false);
        if (engine::Transform* vp = view->transform()->Find("Viewport"))
            scroll->viewport = dynamic_cast<engine::RectTransform*>(vp);
        if (engine::Transform* content = view->transform()->Find("Viewport/Content"))
            scroll->content = dynamic_cast<engine::RectTransform*>(content);
        auto* drag = view->GetComponent<DragTest>();
        // Takes the pager the template carries and adds one only if there is none, so that two
        // never work on the same view.
        if (!drag) drag = view->AddComponent<DragTest>();
        drag->Init();
        // Holds the panel weakly, as the buttons do: a page change reported after the panel is
        // gone is ignored.
        drag->UpdateShow = [self] {
            if (auto* p = self.Get()) p->UpdateShow();
        };
        drag_ = drag;
    }
    pots.clear();
    if (engine::Transform* dots = root->Find(box + "Bg/pots"))
        for (int i = 0; i < dots->childCount(); ++i) pots.emplace_back(dots->GetChild(i)->gameObject());
    if (PageCount() == 0) engine::Log::Error(kOwner, ": the template has no pages");
}

void DailyChallengeHelpUI::OnDestroy() {
    // The tip's fade is registered under this pointer, so it has to be stopped before the object
    // goes.
    engine::Tween::Kill(this);
    UIBase::OnDestroy();
}

int DailyChallengeHelpUI::CurPage() const { return drag_ ? drag_->cur_page : 0; }
int DailyChallengeHelpUI::PageCount() const { return drag_ ? drag_->sum_page : 0; }

void DailyChallengeHelpUI::OnShow() {
    if (DragTest* drag = drag_.Get()) {
        drag->InitPagesAlpha();
        drag->LocationPage(0);
    }
}

void DailyChallengeHelpUI::UpdateShow() {
    const int page = CurPage();
    PanelButtons::SetActive(preBtn_.Get(), page > 0);
    // Pages count from 0. With 3 pages, page 2 gives 3 < 3 and the next button hides; with no
    // pages both buttons hide.
    PanelButtons::SetActive(nextBtn_.Get(), page + 1 < PageCount());
    for (int i = 0; i < static_cast<int>(pots.size()); ++i) {
        if (i == page) pots[static_cast<std::size_t>(i)].ShowPot();
        else pots[static_cast<std::size_t>(i)].HidePot();
    }
    TipChange(page + 1);
}

void DailyChallengeHelpUI::TipChange(int index) {
    engine::Text* tip = tip_.Get();
    if (!tip) return;
    // Stops the previous page's fade first; otherwise quick paging would leave two tweens writing
    // the same alpha.
    engine::Tween::Kill(this);
    tip->color.a = 0;
    // The number goes into the key before a fixed ending, so page 2 asks for
    // "daily.challenge.tutorial.2st".
    tip->text = PanelButtons::Localized("daily.challenge.tutorial." + std::to_string(index) + "st");
    engine::WeakRef<engine::Text> ref(tip);
    // A text that is gone reads as fully faded in, and the link ends the tween.
    engine::Tween::To([ref] { return ref ? ref->color.a : 1.0f; },
                      [ref](float a) {
                          if (ref) ref->color.a = a;
                      },
                      1.0f, kTipFadeSeconds)
        .SetTarget(this)
        .SetLink([ref] { return static_cast<bool>(ref); });
}

void DailyChallengeHelpUI::OnPreBtnClick() {
    if (DragTest* drag = drag_.Get()) drag->ChangeCurPage(-1, true);
}

void DailyChallengeHelpUI::OnNextBtnClick() {
    if (DragTest* drag = drag_.Get()) drag->ChangeCurPage(1, true);
}

void DailyChallengeHelpUI::OnBtnCloseClick() { UIManager::Instance().Hide(UIPanelType::DailyChallengeHelp); }

bool DailyChallengeHelpUI::OnBack() {
    OnBtnCloseClick();
    return true;
}
