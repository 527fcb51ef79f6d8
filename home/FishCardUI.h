// The fish panel (type FishCard): its content is the template's; showing it blurs the
// tank behind it, hiding it clears the blur. Close: "Content/Center/Box/btnClose" or back.
#pragma once

#include "engine/core/Object.h"
#include "framework/ui/UIBase.h"

class FishCardUI : public engine::CloneableComponent<FishCardUI, UIBase> {
public:
    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnHide() override;
    bool OnBack() override;
};
