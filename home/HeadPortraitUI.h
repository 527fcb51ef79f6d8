// The profile editor (type HeadPortrait): the player picks a portrait from a grid and
// types or draws a random name, and both are saved into the player record once the
// name passes its checks (not empty, not forbidden; see ProfileNameRules). Opened from
// the settings panel's edit button, and by itself the first time a new player opens
// the leaderboard: that first time there is no close button and only a saved name
// leaves it (the back key then saves the name shown).
//
// Template (under "Content/Center/Box/"): the name field "InputBox/InputField" with
// the random-name button "InputBox/InputField/btnRandom", the portrait grid
// "Scroll View" (tiles made under "Scroll View/Content", four a row), "btnConfirm"
// and "btnClose". A save broadcasts "UpdateNameOrHead".
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIBase.h"

class HeadporItem;

class HeadPortraitUI : public engine::CloneableComponent<HeadPortraitUI, UIBase> {
public:
    static constexpr const char* kSheet = "UI_New/HeadPortrait";
    static constexpr const char* kPortraitPrefix = "img_headpor_";
    static constexpr const char* kScrollTweenId = "HeadBoxMove";
    static constexpr const char* kEmptyNameTip = "Please enter a name.";
    static constexpr const char* kForbiddenNameTip = "This name is not allowed. Please try another.";
    // The grid: four tiles a row, each cell this size and spacing, below a top margin.
    static constexpr int kColumns = 4;
    static constexpr float kCell = 164, kSpacing = 24, kPaddingTop = 16;

    engine::WeakRef<engine::InputField> input;
    engine::WeakRef<engine::GameObject> randomBtn, claimBtn, closeBtn;
    engine::WeakRef<engine::ScrollRect> scrollRect;
    engine::WeakRef<engine::RectTransform> rectTransform, content;
    std::vector<engine::WeakRef<HeadporItem>> HeadporItems;
    // The index of the name drawn by the last random pick, -1 before any.
    int last = -1;

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    bool OnBack() override;

    // The tile whose portrait is the saved one; -1 when none is.
    int GetUserHeadPortrait() const;
    // Scrolls the grid so that tile `index` is in view, one frame later (animated or at once).
    void AutoLocation(int index, bool doAnim);
    // The scroll position that puts tile `index` toward the middle of the view.
    float LocationOf(int index) const;
    void OnClickRandomBtn();
    void OnBtnClaimClick();
    void OnBtnCloseClick();
    // A tile was turned on: the others go off.
    void OnTileOn(int id);

private:
    void BuildGrid();
    // A random name of the table that is not forbidden, after `last`; empty when none.
    std::string DrawName(bool keepLast);
};
