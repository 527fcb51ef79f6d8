// The rules window (type HowToPlay): how a deal of solitaire is played. Opened by the
// player from the game screen's help button (type 1: closing it resumes the deal) or
// by itself in the first deal (type 0), or from the settings panel (type 2: the settings
// panel comes back when it closes and keeps the deal paused). When it has hidden it tells the tutorials
// ("HowToPlayUIHide"); in the first deal the game screen then shows its help button.
#pragma once

#include "framework/ui/UIBase.h"

class HowToPlayUI : public engine::CloneableComponent<HowToPlayUI, UIBase> {
public:
    static constexpr int kFromSettings = 2;
    int type = 0;

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnAfterHide() override;
    bool OnBack() override;
    void OnBtnCloseClick();
};
