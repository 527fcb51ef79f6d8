// The in-game screen panel (type Game). So far: its show and hide effects on the
// scene state, the pause rule and the holder of the win animation
// ("Content/ResultAnim"); the card table grows under "Content/Center".
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ui/UIBase.h"

class GameUI : public engine::CloneableComponent<GameUI, UIBase> {
public:
    engine::WeakRef<engine::Transform> resultAnimTrans;
    bool mIsCanOpenPause = true;

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    // A deal is in play, the screen allows the pause panel and only the game panel shows.
    bool GetIsCanOpenPause() const;
};
