/*
 * Connects the poster's two buttons and postpones what Play does until the panel has gone.
 * OnPlayBtnClick stores the action in afterCloseCB and hides the panel; OnAfterHide then runs it,
 * advances the pop-up lists and may start the talk. Closing by button or back leaves afterCloseCB
 * unset, so no deal is started.
 */
#include "events/ScoreMadnessPoster.h"

#include "aquarium/TalkManager.h"
#include "effects/HelperPopWnd.h"
#include "events/ActivityManager.h"
#include "events/ScoreEventView.h"
#include "events/ScoreMadnessBar.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

namespace {
constexpr const char* kOwner = "ScoreMadnessPoster";
}

void ScoreMadnessPoster::OnInit() {
    engine::Transform* root = transform();
    engine::WeakRef<ScoreMadnessPoster> self(this);
    PanelButtons::Bind(root, kOwner, "Content/btnClose", [self] {
        if (auto* p = self.Get()) p->OnCloseBtnClick();
    });
    PanelButtons::Bind(root, kOwner, "Content/btnPlay", [self] {
        if (auto* p = self.Get()) p->OnPlayBtnClick();
    });
    if (auto* bar = ScoreEventView::Child<ScoreMadnessBar>(root, "Content/Bar")) bar->InitBar();
}

void ScoreMadnessPoster::OnShow() {
    // The bar is loaded again on showing because the saved points may have changed since OnInit.
    if (auto* bar = ScoreEventView::Child<ScoreMadnessBar>(transform(), "Content/Bar")) bar->InitBar();
}

void ScoreMadnessPoster::OnCloseBtnClick() { UIManager::Instance().Hide(UIPanelType::ScoreMadnessPoster); }

void ScoreMadnessPoster::OnPlayBtnClick() {
    // Must be stored before Hide is called, since OnAfterHide looks for it once the panel is
    // hidden.
    afterCloseCB = [this] {
        if (ScoreEventHooks::Get().pressStart) ScoreEventHooks::Get().pressStart();
        afterCloseCB = nullptr;
    };
    UIManager::Instance().Hide(UIPanelType::ScoreMadnessPoster);
}

bool ScoreMadnessPoster::OnBack() {
    OnCloseBtnClick();
    return true;
}

void ScoreMadnessPoster::OnAfterHide() {
    if (afterCloseCB) {
        // A copy is called because the callback clears afterCloseCB itself, which would otherwise
        // destroy the function while it is running.
        std::function<void()> cb = afterCloseCB;
        cb();
        afterCloseCB = nullptr;
    }
    Helper::FinishPopWndAction(UIPanelType::ScoreMadnessPoster);
    Helper::FinishPopWndWhenStartAction(UIPanelType::ScoreMadnessPoster);
    if (_showTag == 0 && TalkManager::HasInstance())
        TalkManager::Instance().StartTalk(TalkScene::activitystart, nullptr, nullptr);
    ++_showTag;
}
