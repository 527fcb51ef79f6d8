// The earn-key help panel (type EarnKeyHelp): says how keys are won and offers a deal.
// "Content/Center/Box/BtnClose" closes it; "Content/Center/Box/BtnOk" closes it and,
// once it has closed, starts a deal of the current level type.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Seam.h"
#include "framework/ui/UIBase.h"

class EarnKeyHelpUI : public engine::CloneableComponent<EarnKeyHelpUI, UIBase> {
public:
    // Starts a deal of the level type the scene controller holds (the home bar's start).
    static inline engine::Seam<void()> playCard{"EarnKeyHelpUI.playCard"};

    bool clickPlay = false;

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnAfterHide() override;
    bool OnBack() override;
    void OnPlayBtnClick();
};
