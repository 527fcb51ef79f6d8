// The player's own row pinned to the top or bottom edge of the leaderboard's list
// (children "Medal", "RankHolder/Rank", "Head", "Name", "Score"; a CanvasGroup shows
// and hides it by its alpha and lets touches through while hidden).
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Assets::Scripts::LeaderBoard {

class SelfRankItem : public engine::CloneableComponent<SelfRankItem> {
public:
    engine::WeakRef<engine::Image> selfTitleImg, selfHeadIconImg;
    engine::WeakRef<engine::Text> selfRankTxt, selfNameTxt, selfScoreTxt;
    engine::WeakRef<engine::GameObject> selfRankTxtObj;
    engine::WeakRef<engine::CanvasGroup> selfCanvas;

    void Bind();
    // Fills the row from the player's record and place in the list now shown.
    void InitSelf(int state);
    void FadeIn();
    void FadeOut();
    bool Shown() const;

private:
    bool bound_ = false;
};

}  // namespace Assets::Scripts::LeaderBoard
