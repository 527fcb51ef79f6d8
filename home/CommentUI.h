// The rate prompt (type Comment), queued as a pop-up after a won deal when the rating is
// due: five star buttons "Content/Center/Box/StarPart/Star<i>" (each with its filled
// star "Star"), and the close button "Content/Center/Box/btnClose". A tap on a star
// answers with that many stars (four or five open the game's store page); the close
// button answers with none. Every answer thanks the player, marks the game as rated
// and is reported; when the prompt has closed the pop-up queue opens its next entry.
// Each show starts with no stars chosen.
#pragma once

#include <array>

#include "engine/core/Object.h"
#include "framework/ui/UIBase.h"

class CommentUI : public engine::CloneableComponent<CommentUI, UIBase> {
public:
    static constexpr int kStars = 5;
    std::array<engine::WeakRef<engine::GameObject>, kStars> starGo;
    int mSelectStarNum = 0;

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnAfterHide() override;
    bool OnBack() override;
    // Star `index` (0 for one star) tapped: that many stars, then the answer.
    void OnBtnStarClick(int index);
    // The answer with the stars chosen (none: the close button).
    void OnBtnCloseClick();
};
