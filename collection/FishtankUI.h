// The tank list (type FishTank): one row per tank of the tank table and a coming-soon
// row, in a vertical scroll list "Content/Center/ScrollView/TypeList" over the blurred
// tank, with a close button "Content/Center/btnClose". Tapping an unlocked tank switches
// to it: the list and the home bars fade under a bubble effect, the tank scene reloads
// under the fading blur, and the switch panel names the new tank; its fish appear once
// that panel is closed. Tapping the current tank returns home with the same fade.
// The help button "Content/Center/BtnHelper/Click" opens the help panel, which also
// opens by itself the first time a player sees the list.
// Opened by UIManager::Show(UIPanelType::FishTank).
#pragma once

#include "engine/core/Seam.h"

#include <memory>
#include <vector>

#include "collection/FishTankItem.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StateAnimator.h"
#include "framework/ViewNormal.h"
#include "framework/ui/UIBase.h"

class FishtankUI : public engine::CloneableComponent<FishtankUI, UIBase> {
public:
    static constexpr float tankItemHeight = 420;  // one row, in layout units
    static constexpr float spacing = 24;

    std::vector<std::shared_ptr<FishTankItem>> mSceneItemList;
    engine::WeakRef<engine::Transform> mContent;
    engine::WeakRef<engine::GameObject> comeSoonItem;
    engine::WeakRef<engine::CanvasGroup> canvasGroup;
    engine::WeakRef<ViewNormal> mViewNormal;     // the one open tip bubble
    FishTankItem* latestFishtankItem = nullptr;  // the first locked row of the last refresh
    bool switchFishTank = false;
    engine::WeakRef<engine::Button> fishtankHelperBtn;
    engine::WeakRef<engine::StateAnimator> fishtankHelperAnimator;
    // The list is a tab of the home screen's bottom bar: once it has closed, the bar
    // returns to its home state (its back button becomes the start button again).
    static inline engine::Seam<void()> backHome{"FishtankUI.backHome"};

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnHide() override;
    void OnAfterHide() override;
    bool OnBack() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshItem();
    // Opens the help panel over the list with a lighter, quicker dimming.
    void OnFishtankHelperClick();
    // The tutorial's first showing of the help: the screen is held for 0.5 s, then it opens.
    void AutoPopFishtankHelper();
    // The row action: leaves the list (for the current tank, or after a switch).
    void OnSceneItemClick();
    void CloseTip();
    void OpenTip(const std::string& text, engine::Transform* at);
    bool Leaving() const { return leaving_; }

private:
    static engine::Routine Leave(engine::WeakRef<FishtankUI> self);
    static engine::Routine PopHelperLater(engine::WeakRef<FishtankUI> self);
    bool leaving_ = false;
};
