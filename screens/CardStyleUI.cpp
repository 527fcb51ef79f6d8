/*
 * Lets the player choose a card style and keeps the display in step through a message. A click on
 * an item stores the number through CardStyleManager and broadcasts CardStyleChange; the panel,
 * listening while enabled, then updates the marks on its items and the large picture. Style
 * numbers start at 1, while the items are held in a list that starts at 0.
 */
#include "screens/CardStyleUI.h"

#include <cstdio>

#include "data/CommonEvent.h"
#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "data/records/ClientManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

namespace Assets::Scripts::CardStyle::Logic {

using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GameEvent;

// Keeps a pointer to ClientManager's own record, so ChangeStyle writes there directly and no copy
// has to be brought back.
void CardStyleManager::Init() { cardStyleData = &ClientManager::Instance().cardStyleData; }

bool CardStyleManager::ChangeStyle(int index) {
    if (!cardStyleData) Init();
    // Checked before the write, so a refused number leaves the stored style as it was. The false
    // result also keeps OnBtnClick from broadcasting it.
    if (!CardStyleData::IsValid(index)) {
        engine::Log::Error("CardStyleManager: there is no card style ", index, " (1 to ", CardStyleData::kStyleCount,
                           ")");
        return false;
    }
    cardStyleData->index = index;
    ClientManager::Instance().SaveCardStyleData();
    return true;
}

// 3 gives "03" and 12 gives "12". The buffer has room for any 32-bit int with its sign.
std::string CardStyleUI::TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Can be run again on the same item: the picture and the marks are refreshed, the click handler is
// added once.
void CardStyleItem::Init(int cardStyleIndex) {
    index = cardStyleIndex;
    engine::Transform* root = transform();
    if (engine::GameObject* go = PanelButtons::Node(root, "CardStyleItem", "Button/img"))
        image = go->GetComponent<engine::Image>();
    selectedObj = PanelButtons::Node(root, "CardStyleItem", "Button/select");
    // Despite its path, this node is the look of an item that is not chosen; it does not stop a
    // click.
    normalObj = PanelButtons::Node(root, "CardStyleItem", "Button/lock");
    button = PanelButtons::Node(root, "CardStyleItem", "Button");
    if (engine::Image* img = image.Get()) img->sprite = {imagePath, "card" + CardStyleUI::TwoDigits(index)};
    CardStyleManager& manager = CardStyleManager::Instance();
    if (!manager.cardStyleData) manager.Init();
    SetState(CardStyleData::Valid(manager.cardStyleData->index));
    // A second handler would make one click save and broadcast twice.
    if (bound_) return;
    bound_ = true;
    engine::WeakRef<CardStyleItem> self(this);
    PanelButtons::Bind(root, "CardStyleItem", "Button", [self] {
        if (auto* item = self.Get()) item->OnBtnClick();
    });
}

void CardStyleItem::SetState(int selectedIndex) {
    PanelButtons::SetActive(selectedObj.Get(), selectedIndex == index);
    PanelButtons::SetActive(normalObj.Get(), selectedIndex != index);
}

// The item does not mark itself. The broadcast reaches CardStyleUI::ChangeStyle, which calls
// SetState on all items, so the old choice loses its mark in the same pass.
void CardStyleItem::OnBtnClick() {
    if (!CardStyleManager::Instance().ChangeStyle(index)) return;
    engine::Messenger::Broadcast<int>(CommonEvent::CardStyleChange, index);
}

void CardStyleUI::OnInit() {
    // Must come first: LoadDetail further down is given cardStyleData->index without a null check.
    CardStyleManager::Instance().Init();
    engine::Transform* root = transform();
    closeBtn = PanelButtons::Node(root, "CardStyleUI", "Content/Center/Box/btnClose");
    PanelButtons::Bind(root, "CardStyleUI", "Content/Center/Box/btnClose",
                       [] { UIManager::Instance().Hide(UIPanelType::CardStyle); });
    if (engine::GameObject* go = PanelButtons::Node(root, "CardStyleUI", "Content/Center/Box/pokeDetail"))
        pokeDetaile = go->GetComponent<engine::Image>();
    // Emptied so that another OnInit does not list the items twice.
    pokeGroups.clear();
    if (engine::Transform* group = root->Find("Content/Center/Box/pokeGroup")) {
        for (CardStyleItem* item : group->gameObject()->GetComponentsInChildren<CardStyleItem>(true))
            pokeGroups.emplace_back(item);
    }
    // A mismatch is only logged. With too few items the last styles cannot be picked here; an item
    // beyond the count has its click refused by ChangeStyle.
    if (static_cast<int>(pokeGroups.size()) != CardStyleData::kStyleCount)
        engine::Log::Error("CardStyleUI: the template has ", pokeGroups.size(), " style items for ",
                           CardStyleData::kStyleCount, " card styles");
    LoadDetail(CardStyleManager::Instance().cardStyleData->index);
    // The order of the items in the group decides their style: the first becomes style 1 with
    // picture "card01".
    for (std::size_t i = 0; i < pokeGroups.size(); ++i)
        if (CardStyleItem* item = pokeGroups[i].Get()) item->Init(static_cast<int>(i) + 1);
}

void CardStyleUI::LoadDetail(int index) {
    // Style 7 shows "Img_theme_card07".
    if (engine::Image* img = pokeDetaile.Get())
        img->sprite = {"Img_Window", std::string(detailImagePath) + TwoDigits(CardStyleData::Valid(index))};
}

void CardStyleUI::ChangeStyle(int index) {
    for (auto& ref : pokeGroups)
        if (CardStyleItem* item = ref.Get()) item->SetState(index);
    LoadDetail(index);
}

// Registered under this as owner, the key by which OnDisable removes it.
void CardStyleUI::OnEnable() {
    engine::WeakRef<CardStyleUI> self(this);
    engine::Messenger::AddListener<int>(
        CommonEvent::CardStyleChange,
        [self](int index) {
            if (auto* p = self.Get()) p->ChangeStyle(index);
        },
        this);
}

void CardStyleUI::OnDisable() { engine::Messenger::RemoveListener(CommonEvent::CardStyleChange, this); }

// Paired with the GameContinue in OnAfterHide, so the game stays paused until the panel has
// closed.
void CardStyleUI::OnShow() { engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME); }

void CardStyleUI::OnAfterHide() { engine::Messenger::Broadcast(GameEvent::GameContinue); }

bool CardStyleUI::OnBack() {
    UIManager::Instance().Hide(UIPanelType::CardStyle);
    return true;
}

}  // namespace Assets::Scripts::CardStyle::Logic
