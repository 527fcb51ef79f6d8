/*
 * Builds the scrollable list of stages and the reward bubble that opens when a stage is tapped.
 * Showing the panel rebuilds the rows from the event design, marks them against the saved stage
 * and scrolls the current one towards the middle. Touches come through a TouchBase driven by the
 * panel's Update; OnTouched separates taps from drags, asks the rows in order whether they were
 * hit and passes the hit row's rewards to ShowBubble. One bubble is tracked at a time, in
 * mBubbleBox, and HideBubbleBox removes it before another is made.
 */
#include "events/ScoreMadnessStageList.h"

#include <algorithm>

#include "data/records/ClientManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "events/ActivityManager.h"
#include "events/ScoreEventView.h"
#include "events/ScoreMadnessBar.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

using namespace ScoreEventView;

namespace {
constexpr const char* kOwner = "ScoreMadnessSpecific";
constexpr const char* kRow = "UIPrefab/Activity/ScoreStageRow";
constexpr const char* kBubble = "UIPrefab/Activity/BubbleBox_Gift";
constexpr int kBubbleSlots = 4;
// Distance between neighbouring slots. Two rewards stand at -75 and 75, three at -150, 0 and 150,
// so the group is centred for each count.
constexpr float kSlotSpacing = 150;

engine::RectTransform* Rect(engine::Transform* root, const std::string& path) {
    return dynamic_cast<engine::RectTransform*>(root ? root->Find(path) : nullptr);
}

// The stage the list marks as current: the saved one, the last row from there on.
int CurrentRow() {
    const int count = ActivityManager::ScoreMadnessFlag().LevelCount;
    // With 10 stages a saved level of 12 gives row 9. With no stages count - 1 is -1, and the
    // outer max turns that into 0.
    return std::max(0, std::min(count - 1, ClientManager::Instance().mScoreMadnessData.curScoreMadnessLevel));
}
}  // namespace

// ---- row ----

void ScoreMadnessSpecificItem::OnInit(int index, ScoreMadnessSpecific* list,
                                      const std::vector<ActivityRewardModel>& rewards,
                                      const std::vector<std::string>& sprites) {
    engine::Transform* t = transform();
    mIndex = index;
    mRewards = rewards;
    mSprites = sprites;
    const bool box = rewards.size() > 1;
    SetActive(Node(t, "Reward/Item"), !box);
    SetActive(Node(t, "Reward/Box"), box);
    // An empty picture name makes SetIcon return early, so a stage without pictures keeps the one
    // from the template.
    if (box) SetIcon(Child<engine::Image>(t, "Reward/Box/Img"), sprites.empty() ? "" : sprites.front(), false);
    else if (!rewards.empty()) {
        SetIcon(Child<engine::Image>(t, "Reward/Item/Img"), sprites.empty() ? "" : sprites.front(), false);
        SetText(Child<engine::Text>(t, "Reward/Item/Num"), CountText(rewards.front()));
    }
    // Rows count from 0, while the number shown to the player starts at 1.
    SetText(Child<engine::Text>(t, "Index/Text"), std::to_string(index + 1));
    SetText(Child<engine::Text>(t, "Label"),
            Number(ActivityManager::ScoreMadnessFlag().GetScoreUpperByLevel(index)) + " points");
    // With current row 3, rows 0 to 2 are collected and hide their reward, row 3 has the light and
    // the mask, and rows from 4 on have the lock and the mask. As CurrentRow is capped, the last
    // row stays current even when the saved level lies beyond it.
    const int c = CurrentRow();
    isAlreadyGet = index < c;
    SetActive(Node(t, "Light"), index == c);
    SetActive(Node(t, "Lock"), index > c);
    SetActive(Node(t, "Mask"), index >= c);
    SetActive(Node(t, "AlreadyGet"), isAlreadyGet);
    SetActive(Node(t, "Reward"), !isAlreadyGet);
    // The strip leads to the next row, so the last row has none.
    const bool last = index + 1 == ActivityManager::ScoreMadnessFlag().LevelCount;
    SetActive(Node(t, "Process"), !last);
    if (engine::RectTransform* fill = Rect(t, "Process/Fill")) {
        engine::RectTransform* bg = Rect(t, "Process");
        // The strip is either full or empty: collected rows take the background's height, the
        // others 0.
        fill->SetSizeDelta({fill->sizeDelta().x, isAlreadyGet && bg ? bg->sizeDelta().y : 0});
    }
    mSpecfic = list;
}

// This is local to the list's content, the row's parent, which is what CheckIsUp expects;
// RewardPos below is a world position.
engine::Vector3 ScoreMadnessSpecificItem::Pos() const { return transform()->localPosition(); }

bool ScoreMadnessSpecificItem::CheckSelfBubbleClick(engine::Vector2 screen) const {
    // Collected rows do not react to taps. For the others, the child "Bubble" is the area that
    // counts as a hit.
    return !isAlreadyGet && ScoreMadnessSpecific::ContainsScreenPoint(Rect(transform(), "Bubble"), screen);
}

engine::Vector3 ScoreMadnessSpecificItem::RewardPos() const {
    if (engine::Transform* r = transform()->Find("Reward")) return r->position();
    return transform()->position();
}

// ---- bubble ----

void ActivityBubbleBox::FillHalf(engine::Transform* half, const std::vector<ActivityRewardModel>& rewards,
                                 const std::vector<std::string>& sprites) {
    if (!half || rewards.empty()) return;
    // A single reward is explained in words instead of slots: double score uses the "Special"
    // part, anything else its own description text.
    if (rewards.size() == 1) {
        SetActive(Node(half, "Rewards"), false);
        const bool special = rewards.front().RewardType == ItemType::doublescore;
        SetActive(Node(half, "Special"), special);
        SetActive(Node(half, "Describe"), !special);
        SetText(Child<engine::Text>(half, "Describe/Text"), rewards.front().RewardDiscribe);
        return;
    }
    SetActive(Node(half, "Rewards"), true);
    SetActive(Node(half, "Describe"), false);
    SetActive(Node(half, "Special"), false);
    const int n = static_cast<int>(rewards.size());
    for (int k = 0; k < kBubbleSlots; ++k) {
        engine::Transform* slot = half->Find("Rewards/Slot" + std::to_string(k));
        // A template with fewer slots still works; the missing ones are passed over.
        if (!slot) continue;
        SetActive(slot->gameObject(), k < n);
        if (k >= n) continue;
        // The stage's first picture is its gift box; the rewards' pictures follow.
        const std::size_t s = static_cast<std::size_t>(k) + 1;
        // When the list of pictures is too short, the empty name leaves the slot's present picture
        // in place.
        SetIcon(Child<engine::Image>(slot, "Img"), s < sprites.size() ? sprites[s] : "", false);
        SetText(Child<engine::Text>(slot, "Text"), CountText(rewards[k]));
        // The plus sign joins a slot to the reward after it, so the last reward has none.
        SetActive(Node(slot, "+"), k + 1 < n);
        // The shown slots stand centred in the bubble.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(slot))
            rt->SetAnchoredPosition({(k - (std::min(n, kBubbleSlots) - 1) / 2.f) * kSlotSpacing, 0});
    }
}

void ActivityBubbleBox::OnInit(const std::vector<ActivityRewardModel>& rewards, const std::vector<std::string>& sprites,
                               bool isUp) {
    engine::Transform* up = transform()->Find("Up");
    engine::Transform* down = transform()->Find("Down");
    // The two halves exclude each other, and just the visible one is filled.
    SetActive(up ? up->gameObject() : nullptr, isUp);
    SetActive(down ? down->gameObject() : nullptr, !isUp);
    FillHalf(isUp ? up : down, rewards, sprites);
}

// ---- list ----

void ScoreMadnessSpecific::OnInit() {
    engine::Transform* root = transform();
    engine::WeakRef<ScoreMadnessSpecific> self(this);
    PanelButtons::Bind(root, kOwner, "Content/btnClose",
                       [] { UIManager::Instance().Hide(UIPanelType::ScoreSpecific); });
    PanelButtons::Bind(root, kOwner, "Content/btnHelp", [] {
        UIManager::Instance().Hide(UIPanelType::ScoreSpecific);
        UIManager::Instance().Show(UIPanelType::ScoreMadnessPoster);
    });
    if (engine::Transform* list = root->Find("Content/List")) {
        // The list object is both the scroll area and the viewport, while its child "Content" is
        // the part that moves.
        engine::ScrollRect* scroll = PanelButtons::Scroll(list->gameObject(), Rect(list, "Content"), true);
        scroll->viewport = dynamic_cast<engine::RectTransform*>(list);
    }
    // An existing TouchBase is reused, so the object does not get a second one. The callback holds
    // the panel weakly because it is stored in another component.
    TouchBase* touch = gameObject()->GetComponent<TouchBase>();
    if (!touch) touch = gameObject()->AddComponent<TouchBase>();
    touch->RegistTouchFunc([self](int index, TouchBase::TouchBaseType type, engine::Vector3 position) {
        if (ScoreMadnessSpecific* p = self.Get()) p->OnTouched(index, type, position);
    });
    mTouchBase = touch;
}

void ScoreMadnessSpecific::OnShow() {
    // A press held from before the list showed is not a tap on it.
    if (TouchBase* touch = mTouchBase.Get()) touch->touchStarted = engine::Input::touching();
    // A far-off start point: if a release arrives without a press having been recorded in this
    // showing, its distance is far above 3 and no bubble opens.
    touchTag_ = {-1e6f, -1e6f};
    if (auto* bar = Child<ScoreMadnessBar>(transform(), "Content/Bar")) bar->InitBar();
    OnInitViewList();
}

void ScoreMadnessSpecific::OnHide() { HideBubbleBox(); }

bool ScoreMadnessSpecific::OnBack() {
    UIManager::Instance().Hide(UIPanelType::ScoreSpecific);
    return true;
}

float ScoreMadnessSpecific::CentredOffset(int current, int rows, float viewHeight) {
    const float contentHeight = rows * kRowHeight;
    const float centre = current * kRowHeight + kRowHeight / 2;
    // If rows were 100 high, with 10 rows in a view of 500, row 5 has its centre at 550 and gives
    // 300; row 0 would give -200 and is held at 0, row 9 would give 700 and is held at 500. The
    // inner max keeps the upper bound from falling below 0 when the rows fit the view, as
    // std::clamp requires.
    return std::clamp(centre - viewHeight / 2, 0.f, std::max(0.f, contentHeight - viewHeight));
}

void ScoreMadnessSpecific::OnInitViewList() {
    HideBubbleBox();
    engine::RectTransform* content = Rect(transform(), "Content/List/Content");
    engine::RectTransform* view = Rect(transform(), "Content/List");
    if (!content || !view) return;
    // The rows are made anew instead of updated, so their number and marks follow the present
    // design and saved stage. The old objects go first; clearing the list alone would leave them
    // under the content.
    for (auto& ref : mRewardItems)
        if (ScoreMadnessSpecificItem* row = ref.Get()) engine::GameObject::DestroyImmediate(row->gameObject());
    mRewardItems.clear();
    const ScoreMadnessManager& design = ActivityManager::ScoreMadnessFlag();
    const int rows = std::max(0, design.LevelCount);
    for (int i = 0; i < rows; ++i) {
        engine::GameObject* go = engine::Template::Instantiate(kRow, content);
        if (!go) break;
        go->SetName("Row" + std::to_string(i));
        auto* row = go->GetComponent<ScoreMadnessSpecificItem>();
        if (!row) row = go->AddComponent<ScoreMadnessSpecificItem>();
        // Positions run downwards from the content's top, with the row's centre at the same depth
        // that CentredOffset calculates. Both must change together if the layout does.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform()))
            rt->SetAnchoredPosition({0, -(i * kRowHeight + kRowHeight / 2)});
        row->OnInit(i, this, design.GetRewardsByLevel(i), design.GetRewardSpritesByLevel(i));
        mRewardItems.emplace_back(row);
    }
    // The height covers all rows, which matches the limit used by CentredOffset for the scroll
    // position set next.
    content->SetSizeDelta({content->sizeDelta().x, rows * kRowHeight});
    content->SetAnchoredPosition({0, CentredOffset(CurrentRow(), rows, view->rect().height)});
}

bool ScoreMadnessSpecific::ContainsScreenPoint(const engine::RectTransform* rect, engine::Vector2 screen) {
    // A hidden rectangle is never hit, even if the point lies inside it.
    if (!rect || !rect->gameObject()->activeInHierarchy()) return false;
    engine::Canvas* canvas = rect->gameObject()->GetComponentInParent<engine::Canvas>();
    if (canvas) canvas = canvas->rootCanvas();
    // Touches are in screen pixels and rectangles in world units, so the point is converted with
    // the root canvas's scale, or 1 when there is no canvas.
    const engine::UIScreenMapping map{engine::Screen::size(), canvas ? canvas->scaleFactor() : 1.f};
    return rect->ContainsWorldPoint(map.ToWorld(screen));
}

bool ScoreMadnessSpecific::CheckIsUp(engine::Vector3 rowPos) const {
    const engine::RectTransform* content = Rect(transform(), "Content/List/Content");
    const engine::RectTransform* view = Rect(transform(), "Content/List");
    if (!content || !view) return false;
    // The row's height against the middle of the visible area.
    const auto corners = view->GetWorldCorners();
    // Opposite corners give the middle height of the view. With corners at 200 and 800 the middle
    // is 500, so a row at 300 returns true and gets the bubble's "Up" half. The row position is
    // local to the content and must be transformed before the comparison.
    return content->TransformPoint(rowPos).y < (corners[0].y + corners[2].y) / 2;
}

void ScoreMadnessSpecific::OnTouched(int, TouchBase::TouchBaseType type, engine::Vector3 position) {
    const engine::Vector2 at{position.x, position.y};
    // A touch outside the list closes the bubble whatever its phase, and does not reach the tap
    // handling.
    if (!ContainsScreenPoint(Rect(transform(), "Content/List"), at)) {
        HideBubbleBox();
        return;
    }
    switch (type) {
        case TouchBase::TouchBaseType::TouchBegan:
            // A new press closes the open bubble before it is known whether a tap or a drag
            // follows.
            HideBubbleBox();
            touchTag_ = at;
            return;
        case TouchBase::TouchBaseType::TouchMove: return;
        case TouchBase::TouchBaseType::TouchFinished: break;
    }
    // A press that moved more than 3 pixels dragged the list.
    if (engine::Vector2::Distance(at, touchTag_) > 3) return;
    for (auto& ref : mRewardItems) {
        ScoreMadnessSpecificItem* row = ref.Get();
        if (!row || !row->CheckSelfBubbleClick(at)) continue;
        // The bubble gets the reward's world position for placement, and the row's local position
        // decides which half to use.
        ShowBubble(row->RewardPos(), row->Rewards(), row->Sprites(), CheckIsUp(row->Pos()));
        return;
    }
}

void ScoreMadnessSpecific::ShowBubble(engine::Vector3 position, const std::vector<ActivityRewardModel>& rewards,
                                      const std::vector<std::string>& sprites, bool isUp) {
    HideBubbleBox();
    engine::Transform* centre = transform()->Find("Content/Center");
    engine::GameObject* go = engine::Template::Instantiate(kBubble, centre ? centre : transform());
    if (!go) return;
    // Later siblings are drawn over earlier ones, so this keeps the bubble in front within its
    // parent.
    go->transform()->SetAsLastSibling();
    // The bubble stands over the list's middle at the row's height; its pointer points at
    // the row's reward.
    engine::RectTransform* view = Rect(transform(), "Content/List");
    engine::Vector3 at = position;
    if (view) at.x = view->position().x;
    go->transform()->SetPosition(at);
    // The tails are children and moved along with the bubble, so their x is corrected after
    // SetPosition. Both are set because the visible half is not chosen until OnInit below.
    for (const char* half : {"Up/Tail", "Down/Tail"})
        if (engine::Transform* tail = go->transform()->Find(half)) {
            engine::Vector3 p = tail->position();
            p.x = position.x;
            tail->SetPosition(p);
        }
    auto* bubble = go->GetComponent<ActivityBubbleBox>();
    if (!bubble) bubble = go->AddComponent<ActivityBubbleBox>();
    bubble->OnInit(rewards, sprites, isUp);
    mBubbleBox = go;
}

void ScoreMadnessSpecific::HideBubbleBox() {
    if (engine::GameObject* go = mBubbleBox.Get()) engine::GameObject::Destroy(go);
    // Clearing the reference at once means a second call does not find the same object again, so
    // the method can be called with no bubble open.
    mBubbleBox = nullptr;
}

void ScoreMadnessSpecific::Update() {
    UIBase::Update();
    // The touch component gets its time step from here, so touches are followed while this panel
    // is being updated.
    if (TouchBase* touch = mTouchBase.Get()) touch->InvokeUpdate(engine::Time::deltaTime());
}
