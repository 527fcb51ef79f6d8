// The pause panel (type Pause). So far: it keeps GameController's pause-window flag
// while it shows and, opened during a deal, leaves only the game screen and pauses it;
// "Content/btnClose" hides it.
#pragma once

#include "framework/ui/UIBase.h"

class PauseUI : public engine::CloneableComponent<PauseUI, UIBase> {
public:
    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnAfterHide() override;
};
