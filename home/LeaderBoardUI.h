// The local leaderboard (type LeaderBoard): an all-time ranking of players by the level
// they have reached. The other players are the built-in list "Json/rankNew" or the
// remote value "rank_json" when it is set and sound (LeaderBoardRanks); the player
// takes the place of the first row at or below their level, and a player below the
// whole list gets an estimated rank. The rows slide in one after another; the player's
// own row is pinned to the list's top or bottom edge while it is scrolled out of view
// (or always at the bottom when the player is below the list). A new player's first
// opening also brings up the profile editor, which must be saved before it closes.
//
// Open it with UIManager::Instance().Show(UIPanelType::LeaderBoard). Template (under
// "Content/Center/Box/"): the list "Scroll View" with its rows made under
// "Scroll View/Content", the pinned rows "SelfTop" and "SelfBottom" (SelfRankItem),
// and "btnClose"; the close button and the back key leave it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/RenderList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIBase.h"
#include "home/RankData.h"

namespace Assets::Scripts::LeaderBoard {

class RankingItem;
class SelfRankItem;

class LeaderBoardUI : public engine::CloneableComponent<LeaderBoardUI, UIBase> {
public:
    static constexpr const char* kPortraitSheet = "UI_New/HeadPortrait";
    static constexpr const char* kFinishLeaderBoardGuide = "FinishLeaderBoardGuide";
    static constexpr float kRowHeight = 124, kRowSpacing = 12, kListTop = 12;
    // The profile editor comes up this long after a new player's first opening.
    static constexpr float kProfileDelay = 0.5f;

    static inline engine::WeakRef<LeaderBoardUI> Instance;

    std::array<engine::SpriteRef, 3> titleSprites{engine::SpriteRef{"UI_New/LeaderBoard", "medal_1"},
                                                  engine::SpriteRef{"UI_New/LeaderBoard", "medal_2"},
                                                  engine::SpriteRef{"UI_New/LeaderBoard", "medal_3"}};
    engine::WeakRef<engine::RectTransform> content, allTimeRect;
    engine::WeakRef<engine::ScrollRect> allTimeScrollRect;
    std::vector<RankData> rankDatas;
    std::vector<engine::WeakRef<RankingItem>> rankItems;
    std::vector<std::string> headIcons;
    engine::WeakRef<SelfRankItem> allTimeSelfRankTop, allTimeSelfRankBottom;
    float inSceneDelayTime = 0.05f;
    engine::WeakRef<RankingItem> selfItemInRank;
    bool isInrank = false;
    int selfIndex = -1;
    int itemCountActually = 0;
    UpdateTime updateTime;

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    void OnHide() override;
    void OnAfterHide() override;
    void OnDisable() override;
    bool OnBack() override;
    void FixedUpdate() override;

    // Before each show: the portraits and the list.
    void Init();
    void InitDatas();
    void InitItems();
    // The player's score: the level reached minus one, at least 0.
    static int SelfScore();
    int GetSelfIndex() const;
    int GetRank(int state) const;
    void SetSelfItem();
    // The portrait of that name; an empty reference when the sheet has none.
    engine::SpriteRef GetHeadIconByName(const std::string& name) const;
    // Pins or unpins the player's own row as the list is scrolled.
    void CheckBottomUpShow();
    void OnBtnCloseClick();

private:
    void InitViews();
    void ClearItems();
};

}  // namespace Assets::Scripts::LeaderBoard
