// The tank list's help panel (type FishtankHelper): what the tanks are and how they are
// unlocked. Its button "Content/Center/Box/Button" closes it, but only from 1 s after
// each show, so the tap that opened it cannot close it at once; "BtnClose" and the back
// key close it at any time.
#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIBase.h"

class FishtankHelperUI : public engine::CloneableComponent<FishtankHelperUI, UIBase> {
public:
    static constexpr float kClickDelay = 1.0f;

    engine::WeakRef<engine::Button> continueBtn;

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    bool OnBack() override;
    void OnContinueBtnClick();

private:
    engine::Routine CanClick();
};
