// The daily challenge's help (type DailyChallengeHelp): swipeable pages with a row of
// page dots, previous and next buttons and one tip line under the pages that fades in
// for each page. Every show starts at the first page.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "events/daily/DailyChallengeNavPot.h"
#include "framework/ui/UIBase.h"

class DragTest;

class DailyChallengeHelpUI : public engine::CloneableComponent<DailyChallengeHelpUI, UIBase> {
public:
    static constexpr float kTipFadeSeconds = 0.5f;
    std::vector<DailyChallengeNavPot> pots;

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    bool OnBack() override;
    void OnDestroy() override;
    // The page refresh after every page change: buttons, dots and tip.
    void UpdateShow();
    // The tip of page `index` (1-based), faded in.
    void TipChange(int index);
    void OnPreBtnClick();
    void OnNextBtnClick();
    void OnBtnCloseClick();

    DragTest* Pager() const { return drag_.Get(); }
    int CurPage() const;
    int PageCount() const;
    engine::Text* Tip() const { return tip_.Get(); }

private:
    engine::WeakRef<DragTest> drag_;
    engine::WeakRef<engine::GameObject> preBtn_, nextBtn_;
    engine::WeakRef<engine::Text> tip_;
};
