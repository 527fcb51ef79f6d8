/*
 * Builds the portrait grid once in OnInit, then refills the name, the marked tile and the close
 * button at each show. A tile's id is its index in HeadporItems, and a tile that turns on calls
 * back into OnTileOn and AutoLocation here. The player record stays untouched until
 * OnBtnClaimClick has a name that passes its checks; typed text that is not confirmed is replaced
 * at the next show. DrawName serves both the first-time suggestion and the random button, with
 * `last` as the place reached in the name table.
 */
#include "home/HeadPortraitUI.h"

#include <algorithm>

#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperTips.h"
#include "data/EventDefine.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/resources/SpriteSheets.h"
#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "engine/tween/Tween.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "home/HeadporItem.h"
#include "home/ProfileNameRules.h"
#include "screens/PanelButtons.h"

namespace {
constexpr const char* kOwner = "HeadPortraitUI";
constexpr const char* kBox = "Content/Center/Box/";
constexpr const char* kUpdateNameOrHead = "UpdateNameOrHead";
// The grid row of a tile (whole rows of kColumns).
int RowOf(int index) { return index / HeadPortraitUI::kColumns; }
}  // namespace

void HeadPortraitUI::OnInit() {
    engine::Transform* root = transform();
    const std::string box = kBox;
    engine::WeakRef<HeadPortraitUI> self(this);
    // Turns a member function into a click handler. The handler holds a weak reference, so a click
    // that arrives after the panel is gone does nothing.
    auto on = [self](void (HeadPortraitUI::*m)()) {
        return [self, m] {
            if (auto* p = self.Get()) (p->*m)();
        };
    };
    if (engine::GameObject* field = PanelButtons::Node(root, kOwner, box + "InputBox/InputField"))
        input = field->GetComponent<engine::InputField>();
    if (engine::InputField* field = input.Get()) {
        field->characterLimit = ProfileNameRules::kMaxNameChars;
        // Emoji, pictographs and combining marks are not taken: what was typed is put
        // back without them.
        engine::WeakRef<engine::InputField> f(field);
        field->onValueChanged.AddListener([f](const std::string& text) {
            const std::string kept = ProfileNameRules::FilterTyped(text);
            // Written back only when the filter removed something, so ordinary typing does not
            // reset the field on every key.
            if (kept != text && f) f->SetText(kept);
        });
    } else {
        engine::Log::Error(kOwner, ": the template has no name field");
    }
    claimBtn = PanelButtons::Node(root, kOwner, box + "btnConfirm");
    closeBtn = PanelButtons::Node(root, kOwner, box + "btnClose");
    randomBtn = PanelButtons::Node(root, kOwner, box + "InputBox/InputField/btnRandom");
    PanelButtons::Bind(root, kOwner, box + "btnConfirm", on(&HeadPortraitUI::OnBtnClaimClick));
    PanelButtons::Bind(root, kOwner, box + "btnClose", on(&HeadPortraitUI::OnBtnCloseClick));
    PanelButtons::Bind(root, kOwner, box + "InputBox/InputField/btnRandom", on(&HeadPortraitUI::OnClickRandomBtn));
    // The view and its content have to be found before BuildGrid runs: the content is the parent
    // of the tiles and the view's width centres the columns.
    if (engine::GameObject* view = PanelButtons::Node(root, kOwner, box + "Scroll View")) {
        rectTransform = dynamic_cast<engine::RectTransform*>(view->transform());
        if (engine::Transform* c = view->transform()->Find("Content"))
            content = dynamic_cast<engine::RectTransform*>(c);
        engine::ScrollRect* scroll = PanelButtons::Scroll(view, content.Get(), true);
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        scrollRect = scroll;
    }
    BuildGrid();
}

// Makes one tile for each sprite of the sheet whose name starts with the portrait prefix, places
// it by hand from its id, and then sizes the content to the number of rows. Without a content node
// it logs an error and the list stays empty.
void HeadPortraitUI::BuildGrid() {
    // Shared by all tiles; they reach OnTileOn and AutoLocation through it, so it is set before
    // any tile can be turned on.
    HeadporItem::headPortraitWnd = this;
    HeadporItems.clear();
    engine::RectTransform* parent = content.Get();
    if (!parent) {
        engine::Log::Error(kOwner, ": the template has no portrait grid \"Scroll View/Content\"");
        return;
    }
    for (const auto& sprite : engine::SpriteSheets::LoadAll(kSheet)) {
        // rfind with position 0 matches only at the start of the name. A skipped sprite uses up no
        // id, so ids stay without gaps.
        if (!sprite || sprite->name.rfind(kPortraitPrefix, 0) != 0) continue;
        engine::GameObject* tile = engine::Template::Instantiate(HeadporItem::kTemplate, parent);
        if (!tile) return;
        auto* item = tile->GetComponent<HeadporItem>();
        if (!item) item = tile->AddComponent<HeadporItem>();
        // The id is taken before the tile is appended, which makes it equal to the tile's index.
        // GetUserHeadPortrait, OnTileOn and the confirm step rely on that match, so tiles must not
        // be reordered or removed singly.
        const int id = static_cast<int>(HeadporItems.size());
        tile->SetName("Item" + std::to_string(id));
        if (auto* rt = dynamic_cast<engine::RectTransform*>(tile->transform())) {
            // Anchors and pivot at the top left make the position below count right and down from
            // the content's corner, hence the negative y.
            rt->SetAnchorMin({0, 1});
            rt->SetAnchorMax({0, 1});
            rt->SetPivot({0, 1});
            rt->SetSizeDelta({kCell, kCell});
            const float width = rectTransform ? rectTransform->rect().width : kColumns * (kCell + kSpacing);
            // Centres the four columns, which take 4 * 164 + 3 * 24 = 728. In a view 800 wide,
            // left is 36, and tile 5 (column 1, row 1) lands at x = 36 + 188 = 224, y = -(16 +
            // 188) = -204.
            const float left = (width - (kColumns * kCell + (kColumns - 1) * kSpacing)) / 2;
            rt->SetAnchoredPosition({left + static_cast<float>(id % kColumns) * (kCell + kSpacing),
                                     -(kPaddingTop + static_cast<float>(RowOf(id)) * (kCell + kSpacing))});
        }
        item->Init(id, {kSheet, sprite->name});
        HeadporItems.emplace_back(item);
    }
    // Rounds up so that a part-filled last row counts: 9 tiles give (9 + 3) / 4 = 3 rows and a
    // height of 2 * 16 + 3 * 188 = 596.
    const int rows = (static_cast<int>(HeadporItems.size()) + kColumns - 1) / kColumns;
    parent->SetSizeDelta({parent->sizeDelta().x, 2 * kPaddingTop + static_cast<float>(rows) * (kCell + kSpacing)});
    if (HeadporItems.empty()) engine::Log::Error(kOwner, ": the sheet \"", kSheet, "\" has no portraits");
}

void HeadPortraitUI::OnShow() {
    transform()->SetAsLastSibling();
    // Opened from the settings panel of a deal: the deal stays paused behind it.
    if (GameController::Instance().IsGaming) engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
    const int index = GetUserHeadPortrait();
    if (index == -1) {
        for (auto& item : HeadporItems)
            if (HeadporItem* i = item.Get()) i->CancelSelected();
    } else if (HeadporItem* item = HeadporItems[index].Get()) {
        item->SetToggle(true);
        // Turning the tile on already asks for an animated scroll; this request asks for the same
        // place without animation, so the panel opens at the saved portrait.
        AutoLocation(index, false);
    }
    UserData& user = ClientManager::Instance().mUserData;
    if (engine::InputField* field = input.Get()) {
        // A first-time player is offered a name from the table. Passing true leaves `last` alone,
        // so merely opening the panel does not move the random button on. If the table yields
        // nothing, the stored name is shown.
        std::string name = user.firstSetHeadPortrait ? DrawName(true) : user.Name;
        if (name.empty()) name = user.Name;
        field->SetText(name);
    }
    // OnBack reads this button's active state to choose between closing and saving, so hiding it
    // also changes what the back key does.
    PanelButtons::SetActive(closeBtn.Get(), !user.firstSetHeadPortrait);
}

bool HeadPortraitUI::OnBack() {
    if (engine::GameObject* close = closeBtn.Get(); close && close->activeSelf()) OnBtnCloseClick();
    else OnBtnClaimClick();  // the first time only a saved name leaves
    return true;
}

// Portraits are matched by sprite name, not by index, so the saved choice survives a change in the
// sheet's order. The first match wins.
int HeadPortraitUI::GetUserHeadPortrait() const {
    const std::string& saved = ClientManager::Instance().mUserData.HeadPortraitName;
    if (saved.empty()) return -1;
    for (std::size_t i = 0; i < HeadporItems.size(); ++i)
        if (const HeadporItem* item = HeadporItems[i].Get(); item && item->GetSprite().name == saved)
            return static_cast<int>(i);
    return -1;
}

// Turning a tile off does not call back here, so the round ends after one pass. The tile `id`
// itself is skipped, or it would be switched off again.
void HeadPortraitUI::OnTileOn(int id) {
    for (auto& item : HeadporItems)
        if (HeadporItem* i = item.Get(); i && i->Id() != id && i->IsOn()) i->SetToggle(false);
}

float HeadPortraitUI::LocationOf(int index) const {
    const engine::RectTransform* view = rectTransform.Get();
    const engine::RectTransform* grid = content.Get();
    if (!view || !grid) return 0;
    const float rowHeight = kCell + kSpacing;
    const float visible = view->rect().height;
    // Puts the top of the tile's row at half the view's height. For tile 9 (row 2) in a view 400
    // high: 2 * 188 + 16 - 200 = 192.
    const float target = rowHeight * static_cast<float>(RowOf(index)) + kPaddingTop - 0.5f * visible;
    // Kept between 0 and the height that overhangs the view, so the first and last rows do not
    // scroll past the edges. The inner max keeps the upper bound from going negative when the grid
    // is shorter than the view, which clamp does not allow.
    return std::clamp(target, 0.0f, std::max(0.0f, grid->rect().height - visible));
}

void HeadPortraitUI::AutoLocation(int index, bool doAnim) {
    engine::WeakRef<HeadPortraitUI> self(this);
    // The values are passed as parameters, not captured: a coroutine keeps its parameters in its
    // own frame, while captures would die with the temporary lambda at the first wait. The panel
    // is looked up again after the wait because it may be gone by then.
    engine::Routines::Start(this, [](engine::WeakRef<HeadPortraitUI> self, int index, bool doAnim) -> engine::Routine {
        co_await engine::Wait::EndOfFrame();
        HeadPortraitUI* p = self.Get();
        if (!p) co_return;
        engine::RectTransform* grid = p->content.Get();
        if (!grid) {
            engine::Log::Error("GridLayoutGroup is null!");
            co_return;
        }
        const float target = p->LocationOf(index);
        // Ends a scroll still under way, so that two tweens do not write the same position; the
        // jump without animation needs this as well.
        engine::Tween::KillById(kScrollTweenId);
        if (!doAnim) {
            grid->SetAnchoredPosition({grid->anchoredPosition().x, target});
            co_return;
        }
        engine::WeakRef<engine::RectTransform> g(grid);
        engine::Tween::To([g] { return g ? g->anchoredPosition().y : 0.0f; },
                          [g](float y) {
                              if (g) g->SetAnchoredPosition({g->anchoredPosition().x, y});
                          },
                          target, 0.2f)
            .SetId(kScrollTweenId)
            .SetLink([g] { return static_cast<bool>(g); });
    }(self, index, doAnim));
}

// Looks through the table for a name that is still non-empty after cleaning and is not forbidden.
// With keepLast the place in the table is not remembered, so the next draw starts from the same
// `last`.
std::string HeadPortraitUI::DrawName(bool keepLast) {
    const DataManager& data = DataManager::Instance();
    const auto& names = data.RandomUserNameList();
    const int count = static_cast<int>(names.size());
    int from = last;
    // A forbidden name in the table is passed over; a table of nothing else gives none.
    for (int tries = 0; tries < std::max(count, 1) * 4; ++tries) {
        const auto pick = ProfileNameRules::NextRandomIndex(count, from);
        if (!pick) break;
        // The next try continues from the refused entry, while `last` changes only when a name is
        // accepted.
        from = *pick;
        std::string name = ProfileNameRules::Clean(names[*pick]);
        if (name.empty() || !ProfileNameRules::CheckCorrect(name, data.FilterWordsList())) {
            engine::Log::Warning(kOwner, ": the name table's \"", names[*pick], "\" is not a valid name");
            if (count == 1) break;
            continue;
        }
        if (!keepLast) last = *pick;
        return name;
    }
    if (count == 0) engine::Log::Warning(kOwner, ": the name table \"csv/RandomUserNameConfig\" is empty");
    return {};
}

void HeadPortraitUI::OnClickRandomBtn() {
    const std::string name = DrawName(false);
    if (engine::InputField* field = input.Get(); field && !name.empty()) field->SetText(name);
}

void HeadPortraitUI::OnBtnClaimClick() {
    engine::InputField* field = input.Get();
    if (!field) return;
    const std::string typed = field->text();
    const std::string name = ProfileNameRules::Clean(typed);
    // The cleaned text is shown even if the checks below refuse it, so the player sees the name
    // that was judged.
    if (name != typed) field->SetText(name);
    if (name.empty()) {
        Helper::ShowTipsPopup(kEmptyNameTip, true);
        return;
    }
    if (!ProfileNameRules::CheckCorrect(name, DataManager::Instance().FilterWordsList())) {
        Helper::ShowTipsPopup(kForbiddenNameTip, true);
        return;
    }
    std::string portrait;
    // selectedIndex is static and can outlive the grid it was set for, so its range is checked.
    // With no tile chosen the portrait stays empty.
    if (HeadporItem::selectedIndex >= 0 && HeadporItem::selectedIndex < static_cast<int>(HeadporItems.size()))
        if (const HeadporItem* item = HeadporItems[HeadporItem::selectedIndex].Get()) portrait = item->GetSprite().name;
    ClientManager& client = ClientManager::Instance();
    // The name, the portrait and the first-time mark go into the player record in one save.
    client.mUserData.firstSetHeadPortrait = false;
    client.ChangeNameAndHeadPortrait(name, portrait);
    engine::Messenger::Broadcast(kUpdateNameOrHead);
    UIManager::Instance().Hide(UIPanelType::HeadPortrait);
}

void HeadPortraitUI::OnBtnCloseClick() { UIManager::Instance().Hide(UIPanelType::HeadPortrait); }
