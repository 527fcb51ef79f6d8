/*
 * Holds the list of products on sale and hands out what a paid order bought. Init resolves the
 * configured product ids to catalogue entries and subscribes to the purchase message, whose
 * receipt leads OnPurchaseSuccess to the order in the book. The order names the product, and
 * UpdateRealData walks its contents and credits them one by one.
 */
#include "events/ShopManager.h"

#include "data/HomeEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/DataOrder.h"
#include "events/PurchaseEvents.h"
#include "services/TAEvent.h"
#include "solitaire/control/GameManager.h"

namespace SolitaireMarlune {

using namespace Assets::Scripts::Shop::Data;

// The listener's lambda holds this, so it must not outlast the manager.
ShopManager::~ShopManager() { engine::Messenger::RemoveOwner(this); }

void ShopManager::Init() {
    ShopItems.clear();
    DataManager& data = DataManager::Instance();
    for (const auto& id : data.shopKeyAllInfo) {
        if (const ShopItemBase* item = data.GetShopItemByPlatformID(id)) ShopItems.push_back(item);
        else engine::Log::Error("ShopManager: the product ", id, " of \"Data/IAPList\" is not in \"Data/IAPContent\"");
    }
    // Init runs again whenever a shop panel is initialised. The list is rebuilt each time, but a
    // second listener would handle every purchase twice.
    if (!listening_) {
        listening_ = true;
        engine::Messenger::AddListener<std::string>(
            PurchaseEvents::purchase_success, [this](const std::string& r) { OnPurchaseSuccess(r); }, this);
    }
}

std::vector<ShopItemContent> ShopManager::Contents(const ShopItemBase& item) {
    switch (item.type) {
        case ShopItemType::single:
            // The type tag and the actual class must agree; if they don't, the cast is null and
            // the product yields no contents.
            if (const auto* s = dynamic_cast<const SingleItem*>(&item)) return {s->shopItemContent};
            break;
        case ShopItemType::multi:
            if (const auto* m = dynamic_cast<const MultipleItem*>(&item)) return m->shopItemContents;
            break;
        case ShopItemType::limitedTime: break;
    }
    return {};
}

void ShopManager::OnPurchaseSuccess(const std::string& receipt) {
    DataOrder& book = DataOrder::Instance();
    const OrderObject* order = book.GetByOrderId(receipt);
    if (!order) {
        engine::Log::Error("ShopManager: a purchase without an order in the book; nothing is granted");
        return;
    }
    // Only the paid status lets the grant run, so a receipt reported twice stops here the second
    // time.
    if (order->status != OrderObject::kPaid) {
        engine::Log::Info("ShopManager: the order of ", order->produceName, " is already granted; nothing to do");
        return;
    }
    // The product comes from the order itself, not from what was last tapped in the shop, so the
    // grant doesn't depend on the panel being open.
    buyShopItem = DataManager::Instance().GetShopItemByPlatformID(order->produceName);
    if (!buyShopItem) {
        engine::Log::Error("ShopManager: the ordered product ", order->produceName,
                           " is not in the catalogue; the order stays undelivered");
        return;
    }
    {
        // The contents and the order's new status land in one commit.
        engine::PlayerPrefs::Transaction commit;
        UpdateRealData();
        book.SetOrder(receipt, OrderObject::kGranted);
        engine::PlayerPrefs::Save();
    }
    // Runs after the block has ended and the transaction object is gone.
    engine::PlayerPrefs::Flush();
}

void ShopManager::UpdateRealData() {
    if (!buyShopItem) return;
    for (const auto& c : Contents(*buyShopItem)) UpdateDataByItemContent(c);
}

void ShopManager::UpdateDataByItemContent(const ShopItemContent& content) {
    using Assets::Scripts::Game::Logic::GameManager;
    switch (content.itemType) {
        case ItemType::coin:
            QuorlyGame::TAEvent::SendCoinsUpdateEvent(QuorlyGame::TEAEventType::CoinShopItem, content.num);
            ClientManager::Instance().AddCoin(content.num, "shop");
            break;
        case ItemType::fishFood:
            ClientManager::Instance().AddFishFood(content.num, "shop");
            // Tells listeners of the fish food after the balance has been raised, so they can read
            // the new amount.
            engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::HomeEvent::UpdateFishFood);
            break;
        case ItemType::hint: GameManager::Instance().AddHintProp(content.num, "shop"); break;
        case ItemType::back: GameManager::Instance().AddUndoProp(content.num, "coin"); break;
        default: break;
    }
}

}  // namespace SolitaireMarlune
