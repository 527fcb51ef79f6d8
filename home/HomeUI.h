// The home overlay panel (type Home). So far: its show sets the home scene state and
// starts the home music (and, on the way back from a deal, calls the school back to
// the centre); the feed button "Content/btnFeed" shows only once there is a fish to
// feed and the feeding tutorial is done, and a tap on it spends one portion of fish
// food and drops it into the tank while at least one fish is not full.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ui/UIBase.h"

class HomeUI : public engine::CloneableComponent<HomeUI, UIBase> {
public:
    // Set when the feed button drops food; cleared when a portion is released.
    bool mIsFeeding = false;
    engine::WeakRef<engine::Transform> btnFeed;

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    // Refreshes the feed button (shown once fish and the feeding tutorial allow it).
    void OnFishFeed();
    void ShowFeedButton();
    engine::Transform* GetFeedBtnTrans() const { return btnFeed.Get(); }
    // The feed button: with food in stock and a fish that is not full, spends one
    // portion and has the director drop it.
    void OnBtnFeedClick();
};
