// The in-game screen panel (type Game). So far: its show and hide effects on the
// scene state, the pause rule, the holder of the win animation ("Content/ResultAnim"),
// the undo and pause buttons of the bottom bar ("Content/Bottom/btnUndo",
// "Content/Bottom/btnPause") and the back key during a deal; the card table grows
// under "Content/Center", beside its hint frame "Content/Center/UIHint".
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ViewNormal.h"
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
    // The undo button: takes the last move back (spending an undo prop unless props are free).
    void OnBtnUndoClick();
    // The pause button: opens the game menu when the screen allows it.
    void OnBtnPauseClick();
    // The back key during a deal opens the game menu, as the pause button does.
    bool OnBack() override;
    // The magic wand's effect at a world position; `aimed` runs once the wand has aimed.
    void PlayHelpMagic(engine::Vector3 position, std::function<void()> aimed);
    // Lets go of the wand's effect view at once (the screen hides).
    void ReleaseHelpMagic();
    engine::WeakRef<ViewNormal> helpMagicView;
};
