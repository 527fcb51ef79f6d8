/*
 * Runs the help panel's buttons and holds back the continue button for a moment after each show.
 * OnShow disables it and starts a timed routine that enables it again.
 */
#include "collection/FishtankHelperUI.h"

#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

namespace {
constexpr const char* kOwner = "FishtankHelperUI";
}

void FishtankHelperUI::OnInit() {
    engine::Transform* root = transform();
    engine::Transform* t = root->Find("Content/Center/Box/Button");
    continueBtn = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    // The listener holds a weak reference, so a click after the panel is gone does nothing.
    engine::WeakRef<FishtankHelperUI> self(this);
    if (engine::Button* b = continueBtn.Get())
        b->onClick.AddListener([self] {
            if (FishtankHelperUI* p = self.Get()) p->OnContinueBtnClick();
        });
    else engine::Log::Error(kOwner, ": the template has no button \"Content/Center/Box/Button\"");
    PanelButtons::Bind(root, kOwner, "Content/Center/Box/BtnClose",
                       [] { UIManager::Instance().Hide(UIPanelType::FishtankHelper); });
}

void FishtankHelperUI::OnShow() {
    if (engine::Button* b = continueBtn.Get()) b->interactable = false;
    // A timer left from an earlier show is stopped first. Shown at 0 s and again at 0.6 s, the old
    // one would enable the button only 0.4 s into the second show.
    engine::Routines::StopTag(this, "canClick");
    engine::Routines::Start(this, CanClick(), "canClick");
}

engine::Routine FishtankHelperUI::CanClick() {
    co_await engine::Wait::Seconds(kClickDelay);
    if (engine::Button* b = continueBtn.Get()) b->interactable = true;
}

void FishtankHelperUI::OnContinueBtnClick() { UIManager::Instance().Hide(UIPanelType::FishtankHelper); }

bool FishtankHelperUI::OnBack() {
    UIManager::Instance().Hide(UIPanelType::FishtankHelper);
    return true;
}
