// The tank switch panel (type FishTankSwitch): names the tank switched to, shows its
// picture and how many fish swim in it against its capacity. A tap anywhere or on
// "Content/Center/Box/txtContinue" closes it; then the new tank's fish appear and home
// comes back.
#pragma once

#include "engine/core/Object.h"
#include "framework/ui/UIBase.h"

class FishTankSwitchUI : public engine::CloneableComponent<FishTankSwitchUI, UIBase> {
public:
    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnAfterHide() override;
    bool OnBack() override;
    void Refresh();
};
