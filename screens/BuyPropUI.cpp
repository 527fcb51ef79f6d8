/*
 * Sells a pack of hints or undos and carries the outcome across the closing of the panel. A buy
 * button leads to Buy, which either pays or asks for the coin shop, notes the result in buyType,
 * buyNum or goToCoinShop, and hides the panel; OnAfterHide then acts on those fields. OnShow
 * resets them, so they describe one opening only. Which offer is visible comes from the
 * OpenBuyPropUI message, heard while the panel is enabled.
 */
#include "screens/BuyPropUI.h"

#include <functional>

#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "data/ItemGetAnimInfo.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "effects/CoinBar.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "screens/GameUINodes.h"

namespace {
using Assets::Scripts::Utilities::Event::GameEvent;

// A missing node or button is logged and skipped, so the rest of the panel still gets its
// handlers.
void Bind(engine::Transform* root, const char* path, std::function<void()> action) {
    engine::Transform* t = root->Find(path);
    auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!b) {
        engine::Log::Error("BuyPropUI: the template has no button \"", path, "\"");
        return;
    }
    b->onClick.AddListener(std::move(action));
}

// Unlike Bind, this passes over a missing node or text without a log entry.
void SetText(engine::Transform* root, const char* path, const std::string& value) {
    engine::Transform* t = root->Find(path);
    if (auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr) text->text = value;
}

}  // namespace

void BuyPropUI::OnInit() {
    // The loaded configuration holds at least a price and a count for each prop (its
    // loader refuses shorter lists).
    const auto& cost = ConfigManager::Instance().UserConfig().cost;
    // The price comes first, then the pack size: {100, 5} shows "100" on the button and "x5"
    // beside it. A shorter list would leave both at 0.
    if (cost.hint.size() >= 2) {
        hintPrice = cost.hint[0];
        hintNum = cost.hint[1];
    }
    if (cost.back.size() >= 2) {
        undoPrice = cost.back[0];
        undoNum = cost.back[1];
    }
    engine::Transform* root = transform();
    hintPart = GameUINodes::NodeGo(root, "Content/Center/Box/HintPart");
    undoPart = GameUINodes::NodeGo(root, "Content/Center/Box/UndoPart");
    coinBarGo = GameUINodes::NodeGo(root, "Content/Center/CoinBar");
    PrepareCoinBar(coinBarGo.Get(), UIPanelType::BuyProp);
    SetText(root, "Content/Center/Box/HintPart/btnBuy/Num", std::to_string(hintPrice));
    SetText(root, "Content/Center/Box/HintPart/Num", "x" + std::to_string(hintNum));
    SetText(root, "Content/Center/Box/UndoPart/btnBuy/Num", std::to_string(undoPrice));
    SetText(root, "Content/Center/Box/UndoPart/Num", "x" + std::to_string(undoNum));
    // The click handlers hold the panel weakly, so a click after its destruction does nothing.
    engine::WeakRef<BuyPropUI> self(this);
    Bind(root, "Content/Center/Box/HintPart/btnBuy", [self] {
        if (auto* p = self.Get()) p->OnBuyHintClick();
    });
    Bind(root, "Content/Center/Box/UndoPart/btnBuy", [self] {
        if (auto* p = self.Get()) p->OnBuyUndoClick();
    });
    Bind(root, "Content/Center/Box/btnClose", [self] {
        if (auto* p = self.Get()) p->Hide();
    });
}

// The handler captures this directly, so it must not outlive the panel; passing this as owner lets
// OnDisable remove it.
void BuyPropUI::OnEnable() {
    engine::Messenger::AddListener<std::string>(
        GameEvent::OpenBuyPropUI, [this](const std::string& kind) { BuyProp(kind); }, this);
}

void BuyPropUI::OnDisable() { engine::Messenger::RemoveOwner(this); }

// Without the reset, closing the panel after an earlier purchase would make OnAfterHide fly the
// icons again. OnHide switches the coin bar off, so it is switched on here.
void BuyPropUI::OnShow() {
    buyType = -1;
    goToCoinShop = false;
    buyNum = 0;
    if (engine::GameObject* bar = coinBarGo.Get()) bar->SetActive(true);
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
}

void BuyPropUI::BuyProp(const std::string& propType) {
    if (engine::GameObject* g = hintPart.Get()) g->SetActive(propType == "hint");
    if (engine::GameObject* g = undoPart.Get()) g->SetActive(propType == "undo");
}

// Coins equal to the price are enough: 100 coins at a price of 100 leave 0, while 99 spend nothing
// and set goToCoinShop. The fields are filled before Hide because OnAfterHide reads them.
void BuyPropUI::Buy(int price, int num, const char* reason, const char* message, ItemType type) {
    ClientManager& client = ClientManager::Instance();
    if (client.mUserData.Coin < price) {
        goToCoinShop = true;
    } else {
        buyNum = num;
        client.AddCoin(-price, reason);
        // The bar on the panel is given the same change separately from the player's balance.
        if (auto* bar = coinBarGo ? coinBarGo->GetComponent<CoinBar>() : nullptr) bar->AddCoin(-price);
        engine::Messenger::Broadcast<int, std::string>(message, num, std::string());
        buyType = static_cast<int>(type);
    }
    Hide();
}

void BuyPropUI::OnBuyHintClick() { Buy(hintPrice, hintNum, "hint", GameEvent::BuyHintProp, ItemType::hint); }

void BuyPropUI::OnBuyUndoClick() { Buy(undoPrice, undoNum, "undo", GameEvent::BuyUndoProp, ItemType::back); }

void BuyPropUI::OnHide() {
    if (engine::GameObject* bar = coinBarGo.Get()) bar->SetActive(false);
}

// The last broadcast is reached on every path, purchase, shop or plain close, and answers the
// PAUSE_GAME sent by OnShow.
void BuyPropUI::OnAfterHide() {
    GameUI* game = UIManager::Instance().gameUI.Get();
    // Without a game screen only the flight is dropped; the purchase was already made in Buy.
    if (buyType != -1 && game) {
        ItemGetAnimInfo info;
        info.SetTypeAndValue(static_cast<ItemType>(buyType), buyNum, false);
        game->PrepareItemFly({info});
    }
    if (goToCoinShop) {
        // The game display is dimmed only behind a shop that opened; the shop brings it back.
        auto& shop = GameUIHooks::Get().showCoinStore;
        // The hook is tested before it is called, since it may be empty.
        if (shop && shop("buy_prop_coin_btn")) {
            if (game) game->FadeWnd(false);
        } else {
            engine::Log::Info("BuyPropUI: no coin shop to open");
        }
    }
    engine::Messenger::Broadcast(GameEvent::GameContinue);
}

bool BuyPropUI::OnBack() {
    Hide();
    return true;
}
