/*
 * Builds the leaderboard panel each time it is shown and tears its rows down after it has hidden.
 * OnShow loads the portraits and the list, puts the player's row into it, creates the row objects
 * and starts the entrance routine. From then on FixedUpdate compares the player's row with the
 * visible area and fades the two pinned rows in or out. The list, the row objects and the in-list
 * flag are shared by these steps, so the data has to be settled before the rows are made.
 */
#include "home/LeaderBoardUI.h"

#include <algorithm>

#include "data/records/ClientManager.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/resources/SpriteSheets.h"
#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "home/LeaderBoardRanks.h"
#include "home/RankingItem.h"
#include "home/SelfRankItem.h"
#include "screens/PanelButtons.h"
#include "services/FirebaseManager.h"

namespace Assets::Scripts::LeaderBoard {
namespace {
constexpr const char* kOwner = "LeaderBoardUI";
constexpr const char* kBox = "Content/Center/Box/";
constexpr const char* kUpdateNameOrHead = "UpdateNameOrHead";

// The component is added when the template's node lacks it. A missing node gives null, which is
// why the users of the pinned rows test them first.
SelfRankItem* PinnedAt(engine::Transform* root, const std::string& path) {
    engine::GameObject* go = PanelButtons::Node(root, kOwner, path);
    if (!go) return nullptr;
    auto* item = go->GetComponent<SelfRankItem>();
    if (!item) item = go->AddComponent<SelfRankItem>();
    return item;
}
}  // namespace

void LeaderBoardUI::OnInit() {
    Instance = this;
    engine::Transform* root = transform();
    const std::string box = kBox;
    // The handler holds only a weak reference, so a click that comes after the panel is destroyed
    // does nothing.
    engine::WeakRef<LeaderBoardUI> self(this);
    PanelButtons::Bind(root, kOwner, box + "btnClose", [self] {
        if (auto* p = self.Get()) p->OnBtnCloseClick();
    });
    if (engine::GameObject* view = PanelButtons::Node(root, kOwner, box + "Scroll View")) {
        allTimeRect = dynamic_cast<engine::RectTransform*>(view->transform());
        if (engine::Transform* c = view->transform()->Find("Content"))
            content = dynamic_cast<engine::RectTransform*>(c);
        allTimeScrollRect = PanelButtons::Scroll(view, content.Get(), true);
    }
    if (!content) engine::Log::Error(kOwner, ": the template has no list \"Scroll View/Content\"");
    allTimeSelfRankTop = PinnedAt(root, box + "SelfTop");
    allTimeSelfRankBottom = PinnedAt(root, box + "SelfBottom");
}

int LeaderBoardUI::SelfScore() { return std::max(ClientManager::Instance().mUserData.levelID - 1, 0); }

void LeaderBoardUI::Init() {
    headIcons.clear();
    for (const auto& sprite : engine::SpriteSheets::LoadAll(kPortraitSheet))
        if (sprite) headIcons.push_back(sprite->name);
    InitDatas();
}

void LeaderBoardUI::InitDatas() {
    const std::string remote = FirebaseManager::HasInstance() ? FirebaseManager::Instance().RankJson() : "";
    LeaderBoardRanks::ReadRankJson(LeaderBoardRanks::kBuiltInPath, rankDatas, remote);
    if (updateTime.playersNum <= 0) {
        engine::Log::Warning(kOwner, ": the player count ", updateTime.playersNum, " is counted as 1");
        updateTime.playersNum = 1;
    }
    // Taken from the list as loaded, before the player's own row is put in below.
    selfIndex = GetSelfIndex();
    isInrank = false;
    const UserData& user = ClientManager::Instance().mUserData;
    const std::string deviceId = engine::Device::deviceUniqueIdentifier();
    // The player's row replaces another, so the list keeps its length: their old row, found by
    // device id, goes, or else the last one. With levels 90, 70, 50 and score 60 the index is 2;
    // 50 is dropped and the result is 90, 70, 60. An index other than -1 means the list has at
    // least one row, so end() - 1 is valid.
    if (selfIndex != -1) {
        isInrank = true;
        auto mine =
            std::find_if(rankDatas.begin(), rankDatas.end(), [&](const RankData& r) { return r.id == deviceId; });
        rankDatas.erase(mine != rankDatas.end() ? mine : rankDatas.end() - 1);
        rankDatas.insert(rankDatas.begin() + std::min<std::ptrdiff_t>(selfIndex, std::ssize(rankDatas)),
                         RankData{SelfScore(), user.Name, user.HeadPortraitName, deviceId});
    }
    // Two rows more than the data are made; InitItems fills them with RefreshData(true).
    itemCountActually = static_cast<int>(rankDatas.size()) + 2;
    // For a player below the list the bottom row is set here once, because CheckBottomUpShow
    // returns at once when isInrank is false. A player in the list is left to that check.
    if (!isInrank) {
        if (SelfRankItem* bottom = allTimeSelfRankBottom.Get()) bottom->FadeIn();
        if (SelfRankItem* top = allTimeSelfRankTop.Get()) top->FadeOut();
    }
    SetSelfItem();
    // Scrolls back to the top; the list object outlives a hide and would otherwise keep its last
    // offset.
    if (engine::RectTransform* c = content.Get()) c->SetAnchoredPosition({c->anchoredPosition().x, 0});
    InitItems();
}

// Makes the row objects anew from rankDatas, the old ones being destroyed first. The player's row
// is recognised by device id, the same id InitDatas gives the row it inserts.
void LeaderBoardUI::InitItems() {
    ClearItems();
    engine::RectTransform* parent = content.Get();
    if (!parent) return;
    const std::string deviceId = engine::Device::deviceUniqueIdentifier();
    for (int i = 0; i < itemCountActually; ++i) {
        engine::GameObject* row = engine::Template::Instantiate(RankingItem::kTemplate, parent);
        if (!row) return;
        row->SetName("Row" + std::to_string(i));
        auto* item = row->GetComponent<RankingItem>();
        if (!item) item = row->AddComponent<RankingItem>();
        if (auto* rt = dynamic_cast<engine::RectTransform*>(row->transform())) {
            rt->SetAnchorMin({0.5f, 1});
            rt->SetAnchorMax({0.5f, 1});
            rt->SetPivot({0.5f, 1});
            // Anchor and pivot are at the top centre, so y is minus the depth of the row's top
            // edge: row 0 lies at -12, row 1 at -148, row 2 at -284. CheckBottomUpShow and the
            // entrance rely on this.
            rt->SetAnchoredPosition({0, -(kListTop + static_cast<float>(i) * (kRowHeight + kRowSpacing))});
        }
        // Rows wait out of sight for the entrance.
        if (auto* group = row->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
        rankItems.emplace_back(item);
        if (i < static_cast<int>(rankDatas.size())) {
            const RankData& r = rankDatas[i];
            const bool isSelf = r.id == deviceId;
            if (isSelf) selfItemInRank = item;
            item->RefreshData(i + 1, isSelf, r.picture, r.name, std::to_string(r.level));
        } else {
            item->RefreshData(true);
        }
    }
    // The height covers the two extra rows as well: 10 rows in all give 12 + 10 * 136 = 1372.
    parent->SetSizeDelta(
        {parent->sizeDelta().x, kListTop + static_cast<float>(itemCountActually) * (kRowHeight + kRowSpacing)});
}

// Clearing selfItemInRank makes CheckBottomUpShow return early until new rows exist.
void LeaderBoardUI::ClearItems() {
    for (auto& item : rankItems)
        if (RankingItem* i = item.Get()) engine::GameObject::Destroy(i->gameObject());
    rankItems.clear();
    selfItemInRank = nullptr;
}

int LeaderBoardUI::GetSelfIndex() const { return LeaderBoardRanks::GetSelfIndex(rankDatas, SelfScore()); }

int LeaderBoardUI::GetRank(int state) const {
    return LeaderBoardRanks::GetRank(rankDatas, SelfScore(), updateTime.playersNum, state);
}

void LeaderBoardUI::SetSelfItem() {
    if (SelfRankItem* top = allTimeSelfRankTop.Get()) top->InitSelf(0);
    if (SelfRankItem* bottom = allTimeSelfRankBottom.Get()) bottom->InitSelf(0);
}

// Names are checked against headIcons, which Init fills, so before the first Init every name gives
// an empty reference.
engine::SpriteRef LeaderBoardUI::GetHeadIconByName(const std::string& name) const {
    if (name.empty() || std::find(headIcons.begin(), headIcons.end(), name) == headIcons.end()) return {};
    return {kPortraitSheet, name};
}

void LeaderBoardUI::OnShow() {
    transform()->SetAsLastSibling();
    // Both pinned rows are faded out before Init, since InitDatas may fade the bottom one in
    // again; the other order would undo that.
    if (SelfRankItem* top = allTimeSelfRankTop.Get()) top->FadeOut();
    if (SelfRankItem* bottom = allTimeSelfRankBottom.Get()) bottom->FadeOut();
    Init();
    // Removing first keeps a second show without a hide between from registering the listener
    // twice.
    engine::Messenger::RemoveListener(kUpdateNameOrHead, this);
    engine::WeakRef<LeaderBoardUI> self(this);
    engine::Messenger::AddListener(
        kUpdateNameOrHead,
        [self] {
            if (auto* p = self.Get()) p->SetSelfItem();
        },
        this);
    InitViews();
    GameController::Instance().ShowGaussianBlur();
    if (ClientManager::Instance().mUserData.firstSetHeadPortrait) {
        Helper::ShowTouchMask(0.6f, true);
        // The weak reference is passed as a parameter, not captured: a coroutine copies its
        // parameters into its frame, whereas captures would die with the temporary lambda. After
        // the wait the panel may be gone or inactive, so both are tested.
        engine::Routines::Start(this, [](engine::WeakRef<LeaderBoardUI> self) -> engine::Routine {
            co_await engine::Wait::Seconds(kProfileDelay);
            if (self && self->gameObject()->activeInHierarchy()) UIManager::Instance().Show(UIPanelType::HeadPortrait);
        }(self));
        // Sent at once, without waiting for the profile editor to come up.
        engine::Messenger::Broadcast(kFinishLeaderBoardGuide);
    }
}

// Brings the rows in one by one, inSceneDelayTime apart, until one starts at or below the view's
// lower edge. In a view 600 high the tops lie at -12, -148, -284, -420, -556 and -692, so the
// sixth row ends the loop and the rest appear together.
void LeaderBoardUI::InitViews() {
    if (engine::ScrollRect* scroll = allTimeScrollRect.Get()) scroll->SetEnabled(true);
    engine::WeakRef<LeaderBoardUI> self(this);
    engine::Routines::Start(this, [](engine::WeakRef<LeaderBoardUI> self) -> engine::Routine {
        co_await engine::Wait::EndOfFrame();
        if (!self) co_return;
        const float visible = self->allTimeRect ? self->allTimeRect->rect().height : 0;
        // A copy, because the panel's own vector can be cleared or rebuilt while the routine
        // waits; rows destroyed meanwhile turn up as null references and are passed over.
        const auto rows = self->rankItems;
        for (const auto& row : rows) {
            if (!self) co_return;
            if (RankingItem* item = row.Get()) item->InScene();
            co_await engine::Wait::Seconds(self->inSceneDelayTime);
            // Rows below the view come in together once the view is filled.
            if (RankingItem* item = row.Get()) {
                auto* rt = dynamic_cast<engine::RectTransform*>(item->transform());
                if (rt && rt->anchoredPosition().y <= -visible) break;
            }
        }
        if (!self) co_return;
        // Only rows still at alpha 0 are switched on; one partway through a fade keeps its value.
        for (const auto& row : self->rankItems)
            if (RankingItem* item = row.Get())
                if (auto* group = item->GetComponent<engine::CanvasGroup>(); group && group->alpha == 0)
                    group->alpha = 1;
    }(self));
}

void LeaderBoardUI::FixedUpdate() {
    UIBase::FixedUpdate();
    CheckBottomUpShow();
}

// Adding the scroll offset to the row's position gives its top edge measured from the view's top.
// Take a row 124 high at -1372 in a view 600 high: unscrolled, -1372 is below -600 and the bottom
// copy shows; scrolled by 1000, -372 is in view and both fade out; scrolled by 1600, 228 exceeds
// 124 and the top copy shows. A partly visible row counts as in view.
void LeaderBoardUI::CheckBottomUpShow() {
    if (!isInrank) return;
    RankingItem* mine = selfItemInRank.Get();
    engine::RectTransform* list = content.Get();
    SelfRankItem* top = allTimeSelfRankTop.Get();
    SelfRankItem* bottom = allTimeSelfRankBottom.Get();
    if (!mine || !list || !top || !bottom) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(mine->transform());
    if (!rt) return;
    const float y = rt->anchoredPosition().y + list->anchoredPosition().y;
    const float h = rt->rect().height;
    const float visible = allTimeRect ? allTimeRect->rect().height : 0;
    if (y > h) {
        bottom->FadeOut();
        top->FadeIn();
        return;
    }
    top->FadeOut();
    if (y < -visible) bottom->FadeIn();
    else bottom->FadeOut();
}

void LeaderBoardUI::OnBtnCloseClick() {
    UIManager& ui = UIManager::Instance();
    ui.Hide(UIPanelType::LeaderBoard);
    // Outside the main scene closing ends here; in it the function bar is shown again unless it is
    // already active.
    if (GameController::Instance().mSceneState != eSceneState::main) return;
    if (!ui.homeFuncBarUI || !ui.homeFuncBarUI->gameObject()->activeSelf()) ui.Show(UIPanelType::HomeFuncBar);
}

bool LeaderBoardUI::OnBack() {
    OnBtnCloseClick();
    return true;
}

void LeaderBoardUI::OnHide() {
    engine::Messenger::RemoveListener(kUpdateNameOrHead, this);
    GameController& gc = GameController::Instance();
    // Pairs with the ShowGaussianBlur call in OnShow.
    gc.HideGaussianBlur();
    // Closed while the home overlay was still on its way out, the overlay is called back.
    if (gc.mSceneState == eSceneState::main) {
        UIBase* home = UIManager::Instance().GetUI(UIPanelType::Home, false);
        if (home && home->gameObject()->activeSelf() && home->state != eReadyState::IDLE) home->Show();
    }
}

// The rows stay until the hide has finished, so they don't vanish while the panel is leaving. The
// next OnShow loads and builds everything again.
void LeaderBoardUI::OnAfterHide() {
    rankDatas.clear();
    ClearItems();
}

void LeaderBoardUI::OnDisable() {
    // Covers a panel disabled without passing through OnHide.
    engine::Messenger::RemoveListener(kUpdateNameOrHead, this);
    UIBase::OnDisable();
}

}  // namespace Assets::Scripts::LeaderBoard
