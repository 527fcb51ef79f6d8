/*
 * Runs the shop panel, from building its list to returning the player to where they came from.
 * Open passes the reason for opening to OnShow, which keeps it in mType; that value decides the
 * close button, the back key, the purchase report and what OnAfterHide brings back. A tap on a
 * product tile reaches OnBuy, which hands the product to IAPManager. Coin flights are queued by
 * PrepareItemFly, and their arrival comes back as a message that raises the coin counter.
 */
#include "events/ShopUI.h"

#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "data/ItemGetAnimInfo.h"
#include "data/records/ClientManager.h"
#include "effects/CoinBar.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "events/IAPManager.h"
#include "events/PurchaseDialogs.h"
#include "events/ShopManager.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "services/TAEvent.h"

namespace SolitaireMarlune {

namespace {
constexpr const char* kTop = "Content/Box/Top/";
constexpr const char* kScroll = "Content/Box/Scroll View/Viewport/Content";
constexpr float kTileGap = 12;

// Places a tile of the list below the ones before it; returns the next top.
float Place(engine::GameObject* go, float y) {
    // y is the distance from the top of the list down to the free space. With a height of 200, the
    // first tile goes to -100 and 212 is returned, so the next equal tile goes to -312. An object
    // without a RectTransform takes no space.
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    if (!rt) return y;
    const float h = rt->sizeDelta().y;
    rt->SetAnchorMin({0.5f, 1});
    rt->SetAnchorMax({0.5f, 1});
    rt->SetAnchoredPosition({0, -y - h / 2});
    return y + h + kTileGap;
}
}  // namespace

bool ShopUI::Open(const std::string& reason) {
    UIManager& ui = UIManager::Instance();
    if (!ui.GetUI(UIPanelType::Shop, true)) {
        engine::Log::Error("ShopUI: the shop panel cannot be made");
        return false;
    }
    // The reason travels as a std::string inside std::any, and OnShow reads it back as exactly
    // that type.
    ui.Show(UIPanelType::Shop, UIBase::Params{std::any(reason)});
    return true;
}

void ShopUI::RegisterComponents() {
    engine::ComponentRegistry::Register<ShopUI>("ShopUI");
    engine::ComponentRegistry::Register<PurchaseSucceedUI>("PurchaseSucceedUI");
    engine::ComponentRegistry::Register<PurchaseFailUI>("PurchaseFailUI");
}

void ShopUI::OnInit() {
    // Fills ShopItems, which UpdateItemInfo below turns into tiles; in the other order the first
    // list would be empty.
    ShopManager::Instance().Init();
    engine::Transform* root = transform();
    const std::string top = kTop;
    if (engine::Transform* c = root->Find(top + "btnClose")) {
        btnClose = c->gameObject();
        if (auto* b = c->gameObject()->GetComponent<engine::Button>()) {
            // The weak reference turns a click into a no-op once the panel is gone.
            engine::WeakRef<ShopUI> self(this);
            b->onClick.AddListener([self] {
                if (auto* p = self.Get()) p->OnBtnCloseClick();
            });
        }
    }
    if (engine::Transform* bar = root->Find(top + "CoinBar")) {
        if (CoinBar* counter = bar->gameObject()->GetComponent<CoinBar>()) {
            counter->panelType = UIPanelType::Shop;
            coinBar = counter;
        }
        coinIcon = bar->Find("Button/Bar/Icon");
    }
    scrollContent = root->Find(kScroll);
    if (!scrollContent || !coinBar) engine::Log::Error("ShopUI: the template misses its list or its coin counter");
    UpdateItemInfo();
    UpdateItemUI();
}

void ShopUI::UpdateItemInfo() {
    engine::Transform* content = scrollContent.Get();
    if (!content) return;
    engine::WeakRef<ShopUI> self(this);
    float y = 0;
    // The free coins head the list.
    auto free = std::make_shared<FreeItem>();
    // If the free tile can't be made, y stays 0 and the first product takes the top place.
    if (free->Create(content)) {
        y = Place(free->gameObject(), y);
        freeItem = free;
    }
    for (const auto* item : ShopManager::Instance().ShopItems) {
        auto tile = ShopItemUI::Create(*item, content, [self](const std::string& id) {
            if (auto* p = self.Get()) p->OnBuy(id);
        });
        // A product without a tile is skipped before Place, so it leaves no gap in the list.
        if (!tile) continue;
        y = Place(tile->gameObject(), y);
        shopItems.push_back(std::move(tile));
    }
}

void ShopUI::Update() {
    UIBase::Update();
    if (freeItem) freeItem->Tick();
}

void ShopUI::UpdateItemUI() {
    coinNum = static_cast<int>(ClientManager::Instance().mUserData.Coin);
    if (CoinBar* bar = coinBar.Get()) bar->UpdateCoin(ItemType::coin);
}

void ShopUI::OnShow() { OnShow(Params{}); }

void ShopUI::OnShow(const Params& params) {
    mType.clear();
    if (!params.empty())
        if (const auto* reason = std::any_cast<std::string>(params.data())) mType = *reason;
    // Cleared on each show, so that OnAfterHide can tell whether a purchase was tried during this
    // visit.
    isBuyItem = false;
    // A store that failed to start is tried again each time the shop opens.
    QuorlyGame::IAPManager::Instance().InitializePurchasing();
    const bool closable = mType != QuorlyGame::TAEvent::SHOP_BTN;
    if (auto* c = btnClose.Get()) c->SetActive(closable);
    shopTop(true);
    // The tank behind the shop is blurred (at home the overlay goes while it shows).
    GameController::Instance().ShowGaussianBlur();
    OnEnableListeners();
    UpdateItemUI();
    // Opened as the function bar's tab the shop has no close button: the bar's buttons
    // leave the tab, so the screen is not dimmed over them.
    if (!closable) UIManager::Instance().HideMask(0, 0, 0);
    if (freeItem) freeItem->Show(this);
    // A reveal still running from an earlier show is stopped first; two at once would hide and
    // show the same tiles against each other.
    engine::Routines::StopTag(this, "tilesIn");
    engine::Routines::Start(this, ShowAnimator(), "tilesIn");
}

void ShopUI::OnEnableListeners() {
    namespace Ev = Assets::Scripts::Utilities::Event;
    // Dropping the old listeners first keeps repeated shows from stacking them, which would add
    // the same coins to the counter more than once.
    engine::Messenger::RemoveOwner(this);
    engine::Messenger::AddListener<ItemType, int>(
        Ev::CommonEvent::ItemGetAnimFinish, [this](ItemType type, int num) { GetItemAnim(type, num); }, this);
    // The shop's own flights give the screen back when they end, lesson or not (the
    // hand-over keeps the mask while the caged-fish lesson is unfinished, which would
    // leave the shop untappable).
    engine::Messenger::AddListener<>(
        Ev::CommonEvent::FlyIconFinished,
        [] {
            if (UIManager::Instance().flyAnimUIPanel == UIPanelType::Shop) Helper::HideTouchMask();
        },
        this);
}

void ShopUI::OnDisable() {
    engine::Messenger::RemoveOwner(this);
    UIBase::OnDisable();
}

engine::Routine ShopUI::ShowAnimator() {
    // Tiles appear one by one: the first after one timerAnimIn, the second after two, and so on.
    // The free tile is not in shopItems and isn't part of this.
    for (auto& t : shopItems) t->Hide();
    co_await engine::Wait::Seconds(timerAnimIn);
    for (auto& t : shopItems) {
        t->Show();
        co_await engine::Wait::Seconds(timerAnimIn);
    }
}

void ShopUI::OnBuy(const std::string& platformID) {
    UIManager::Instance().Show(UIPanelType::Wait);
    engine::Log::Info("ShopUI: buying ", platformID);
    // Set when the purchase is started, not when it succeeds, so a failed attempt also counts as
    // one in OnAfterHide.
    isBuyItem = true;
    QuorlyGame::TAEvent::SendPurchaseShopEvent(mType, platformID);
    QuorlyGame::IAPManager::Instance().BuyProductID(platformID);
}

void ShopUI::SetScrollDrag(bool on) {
    engine::Transform* view = transform()->Find("Content/Box/Scroll View");
    // Only the vertical flag of the ScrollRect changes; the scroll position is untouched.
    if (auto* scroll = view ? view->gameObject()->GetComponent<engine::ScrollRect>() : nullptr) scroll->vertical = on;
}

void ShopUI::OnBtnCloseClick() { UIManager::Instance().Hide(UIPanelType::Shop); }

bool ShopUI::OnBack() {
    // Opened as the function bar's tab the shop has no close button: the back key is
    // the bar's, whose back button leaves the tab.
    if (mType == QuorlyGame::TAEvent::SHOP_BTN) return false;
    OnBtnCloseClick();
    return true;
}

void ShopUI::OnHide() {
    shopTop(false);
    if (CoinBar* bar = coinBar.Get()) bar->ClearEffect();
    GameController::Instance().HideGaussianBlur();
    if (freeItem) freeItem->EndGuide();
    // A flight still on its way belongs to the shop: the counters resync to the balance.
    if (UIManager::Instance().flyAnimUIPanel == UIPanelType::Shop) Helper::ClearFlyIconQueue();
}

void ShopUI::OnAfterHide() {
    UIManager& ui = UIManager::Instance();
    // A copy keeps the branches and the report below on the same reason, whatever happens to mType
    // while other screens are brought back.
    const std::string reason = mType;
    if (reason == QuorlyGame::TAEvent::FISH_FOOD_JUMP) {
        backToBars();
    } else if (reason == QuorlyGame::TAEvent::BUY_PROP_COIN_BTN) {
        if (GameUI* game = ui.gameUI.Get()) game->FadeWnd(true);
        engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::GameEvent::UpdatePropUI);
    } else if (reason == QuorlyGame::TAEvent::DEATH_COIN_BTN) {
        ui.Show(UIPanelType::NoMoreMove);
        if (GameUI* game = ui.gameUI.Get()) game->FadeWnd(true);
    }
    // A visit without any purchase attempt is reported with "0" in place of a product id.
    if (!isBuyItem) QuorlyGame::TAEvent::SendPurchaseShopEvent(reason, "0");
    mType.clear();
}

void ShopUI::PrepareItemFly(const std::vector<ItemGetAnimInfo>& infos) {
    UIBase::PrepareItemFly(infos);
    // Leftover flights are dropped before the new ones are queued, and the queue is started only
    // once it is complete.
    Helper::ClearFlyIconQueue();
    for (ItemGetAnimInfo info : infos) {
        engine::Transform* icon = coinIcon.Get();
        // Coins fly to the counter's icon at its current position. Other kinds, or a missing icon,
        // get the zero vector as target.
        info.target = info.itemType == ItemType::coin && icon ? icon->position() : engine::Vector3{};
        Helper::AddFlyIconMsg(info);
    }
    Helper::RunFlyIconHead();
}

void ShopUI::GetItemAnim(ItemType type, int num) {
    // The panel's counter shows coins only, so other kinds arriving must not be added to it.
    if (type != ItemType::coin) return;
    if (CoinBar* bar = coinBar.Get()) bar->AddCoin(num);
}

}  // namespace SolitaireMarlune
