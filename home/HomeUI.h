// The home overlay panel (type Home). So far: its show sets the home scene state and
// starts the home music; the feed button "Content/btnFeed" shows only once there
// is a fish to feed and the feeding tutorial is done. Its show and hide are announced
// ("HomeUIShow", "HomeUIHide"): the coins dropped into the tank live only while it is up.
#pragma once

#include "framework/ui/UIBase.h"

class HomeUI : public engine::CloneableComponent<HomeUI, UIBase> {
public:
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    // Refreshes the feed button (shown once fish and the feeding tutorial allow it).
    void OnFishFeed();
};
