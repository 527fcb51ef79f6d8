// The bubble tip: a newly gained item inside a bubble (a fish as its model, a tank or
// a decoration as its picture), drawn over the home bars. Open(id, kind) makes the
// window once (from "UIPrefab/BubbleTipsWnd") and shows it with [0] the item id and
// optionally [1] its kind (a BubbleTipsWnd::Kind value; without it the previous kind
// stays). After a short unlock effect the bubble rises, then flies to the bottom-bar
// button where the item is found (the fish button for fish, the tank-list button for
// tanks and decorations) and leaves a marker bubble there. A rare fish joins the
// player's fish when the window closes: into the tank, or into the store when the
// tank is full.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Seam.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "framework/ui/UIBase.h"

// The bottom bar's parts the bubble works with; the composition root plugs them.
struct BubbleTipsHooks {
    engine::Seam<std::optional<engine::Vector3>()> fishButtonPos{"BubbleTipsWnd.hooks.fishButtonPos"};
    engine::Seam<std::optional<engine::Vector3>()> tankListPos{"BubbleTipsWnd.hooks.tankListPos"};
    engine::Seam<void(int)> showFishFullTips{"BubbleTipsWnd.hooks.showFishFullTips"};
    engine::Seam<void(int)> showRareFishTips{"BubbleTipsWnd.hooks.showRareFishTips"};
    engine::Seam<void()> showFishShopRedDot{"BubbleTipsWnd.hooks.showFishShopRedDot"};
    // (shown, item id, with the fish's model)
    engine::Seam<void(bool, int, bool)> setFishBubble{"BubbleTipsWnd.hooks.setFishBubble"};
    // (shown, item id, kind)
    engine::Seam<void(bool, int, int)> setSceneBubble{"BubbleTipsWnd.hooks.setSceneBubble"};
    engine::Seam<void()> showBottom{"BubbleTipsWnd.hooks.showBottom"};
    engine::Seam<void()> guideBuyFish{"BubbleTipsWnd.hooks.guideBuyFish"};
};

class BubbleTipsWnd : public engine::CloneableComponent<BubbleTipsWnd, UIBase> {
public:
    // The kinds of item; the same values as the bottom bar's bubble kinds.
    enum Kind { FISH = 0, SCENE = 1, BUILDING = 2, RARE_FISH = 3 };

    static inline BubbleTipsHooks hooks;

    engine::WeakRef<engine::Transform> middleTrans;  // holds the fish's model
    engine::WeakRef<engine::Button> btnAck;
    engine::WeakRef<engine::CanvasGroup> canvasGroup;
    engine::WeakRef<engine::Transform> itemGo;  // the flying bubble
    engine::WeakRef<engine::GameObject> effectGo;
    engine::WeakRef<engine::StateAnimator> fishAnimator;
    engine::WeakRef<engine::GameObject> unlockAnim;
    engine::WeakRef<engine::GameObject> fingerGo;
    engine::WeakRef<engine::GameObject> mFish;
    engine::WeakRef<engine::Image> mScene;
    engine::WeakRef<engine::Image> bubbleImg;
    int mID = 0;
    engine::Vector3 mFishGoInitPos{};
    int type = FISH;

    // Shows the bubble for an item (made on first use); null when the template is missing.
    static BubbleTipsWnd* Open(int id, std::optional<int> kind = std::nullopt);

    void OnInit() override;
    using UIBase::OnBeforeShow;
    void OnBeforeShow(const Params&) override;
    using UIBase::OnShow;
    void OnShow(const Params& args) override;
    void OnHide() override;
    void OnAfterHide() override;
    bool OnBack() override { return true; }  // the bubble flies on by itself

    void CreateItemInBubble(int id);
    void OnBtnCloseClick();

    // True when the saved fish fill the current tank's capacity.
    static bool CurFishTankFull();
    // A rare fish joins the player: stored when the tank is full (with the tank-full
    // tip), else added to the tank (with the rare-fish tip); the fish button's red
    // dot shows either way.
    static void GetRearFish(int id);

private:
    engine::Routine UnlockAnim(std::uint64_t show);
    engine::Routine GoMove(std::uint64_t show);
    void Arrive();
    void GrantPendingRareFish();
    std::uint64_t show_ = 0;
    // A rare fish shown and not yet given to the player.
    int pendingRareFish_ = 0;
};
