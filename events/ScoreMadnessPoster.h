// The score event's poster (type ScoreMadnessPoster): its bar, the countdown, a Play
// button that starts a deal once the poster has closed, and a close button. When it has
// closed it advances both pop-up lists; its first closing in a run starts the fish talk
// about the event. Template: "Content/Bar" (a ScoreMadnessBar), "Content/btnClose",
// "Content/btnPlay".
#pragma once

#include <functional>

#include "framework/ui/UIBase.h"

class ScoreMadnessPoster : public engine::CloneableComponent<ScoreMadnessPoster, UIBase> {
public:
    std::function<void()> afterCloseCB;
    static inline int _showTag = 0;  // closings in this run

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnAfterHide() override;
    bool OnBack() override;
    void OnCloseBtnClick();
    void OnPlayBtnClick();
};
