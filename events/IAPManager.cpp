/*
 * Carries a purchase from the shop's request to the store and sends the store's answer back as a
 * message. A request reaches BuyProductID, the store replies later through ProcessPurchase or
 * OnPurchaseFailed, and listeners hear either the receipt or the product id. Init sets up the
 * listeners and delays the store until loading is done; requests made before the store is ready
 * are answered with a failure. The order book decides whether a delivered receipt is new, recorded
 * but not granted, or finished.
 */
#include "events/IAPManager.h"

#include "data/LoadingEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "events/DataOrder.h"
#include "events/PurchaseDialogs.h"
#include "events/PurchaseEvents.h"
#include "events/ShopManager.h"
#include "services/AnalyticsService.h"
#include "services/FirebaseEvent.h"
#include "services/GAEvent.h"
#include "services/SdkSettings.h"
#include "services/SimulatedStore.h"
#include "services/StoreReceipt.h"
#include "services/TAEvent.h"

namespace QuorlyGame {

namespace P = QuorlySDK::Purchasing;
namespace E = SolitaireMarlune::PurchaseEvents;

// Built on the first call and kept unchanged for the run, so the pointers FindProduct hands out
// stay valid.
const std::vector<IAPProduct>& IAPManager::Products() {
    static const std::vector<IAPProduct> products{
        {Big_Bundle, "bundle", 6.993, "6.993", 9.99, 9.99},
        {Supre_Bundle, "bundle", 27.993, "27.993", 2.99, 39.99},
        {S_Coin_Pack, "coin_pack", 1.393, "1.393", 4.99, 1.99},
        {M_Coin_Pack, "coin_pack", 5.593, "5.593", 7.99, 7.99},
        {Standard_Coins_Pack, "coin_pack", 10.493, "10.493", 14.99, 14.99},
        {Super_Coins_Pack, "coin_pack", 27.993, "27.993", 39.99, 39.99},
    };
    return products;
}

// Null for an id outside the catalogue; callers have to test for it.
const IAPProduct* IAPManager::FindProduct(const std::string& id) {
    for (const auto& p : Products())
        if (id == p.id) return &p;
    return nullptr;
}

// service_ is never null: it starts with the simulated store, and SetService falls back to that
// store when given null. The other methods rely on this and use it unchecked.
IAPManager::IAPManager() : service_(&P::SimulatedStore::Get()) {}

IAPManager::~IAPManager() {
    // The store and the messenger both hold this object, the latter through lambdas that capture
    // it. Both ties are cut here so that neither calls into a destroyed manager.
    service_->Disconnect(this);
    engine::Messenger::RemoveOwner(this);
}

// Clearing both flags makes the new store count as not started, even if the old one was ready or
// under way. InitializePurchasing has to run again before anything can be bought.
void IAPManager::SetService(P::IPurchaseService* service) {
    service_->Disconnect(this);
    service_ = service ? service : &P::SimulatedStore::Get();
    initialized_ = false;
    initializing_ = false;
}

void IAPManager::Init() {
    // A second registration would make one request start two purchases.
    if (listening_) return;
    listening_ = true;
    engine::Messenger::AddListener<std::string>(
        E::purchase_request, [this](const std::string& id) { BuyProductID(id); }, this);
    // Both are set up before the store starts, because a purchase delivered later is broadcast at
    // once and they have to be listening by then.
    SolitaireMarlune::ShopManager::Instance().Init();
    SolitaireMarlune::PurchaseResults::Instance().Init();
    // The store starts once loading is done: what it hands over then (purchases the last
    // run did not take) finds the catalogue loaded and the panels ready.
    engine::Messenger::AddListener<>(
        Assets::Scripts::Utilities::Event::LoadingEvent::LoadingUICompleted, [this] { InitializePurchasing(); }, this);
}

void IAPManager::InitializePurchasing() {
    if (initialized_ || initializing_) return;
    // Set before the call, since a store may answer from inside Initialize. Setting it afterwards
    // would overwrite the value cleared by the answer and block every later attempt.
    initializing_ = true;
    std::vector<P::ProductDefinition> products;
    // Consumable, so the same pack can be bought more than once.
    for (const auto& p : Products()) products.push_back({p.id, P::ProductType::Consumable});
    service_->Initialize(this, products);
}

void IAPManager::OnInitialized() {
    initializing_ = false;
    initialized_ = true;
    engine::Log::Info("OnInitialized: PASS");
}

void IAPManager::OnInitializeFailed(P::InitializationFailureReason reason) {
    initializing_ = false;
    engine::Log::Info("OnInitializeFailed InitializationFailureReason:", P::ReasonName(reason));
}

// Only starts the purchase. Each path that cannot start one broadcasts the failure, which lets
// PurchaseResults close the waiting panel instead of leaving the player in front of it.
void IAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        engine::Log::Info("BuyProductID FAIL. Not initialized.");
        engine::Messenger::Broadcast<std::string>(E::purchase_fail, productId);
        return;
    }
    const P::Product* product = service_->WithID(productId);
    if (product && product->availableToPurchase) {
        engine::Log::Info("Purchasing product asychronously: '", productId, "'");
        service_->InitiatePurchase(productId);
        return;
    }
    engine::Messenger::Broadcast<std::string>(E::purchase_fail, productId);
    engine::Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
}

// Each path returns Complete, a refusal included. A new receipt is recorded, announced and
// reported to analytics. The same receipt delivered again is only logged if its order was granted,
// or announced once more if it was not. That second announcement skips the analytics, so a sale is
// not reported twice.
P::PurchaseProcessingResult IAPManager::ProcessPurchase(const P::Product& purchase) {
    using SolitaireMarlune::DataOrder;
    using SolitaireMarlune::OrderObject;
    const std::string& receipt = purchase.receipt;
    const std::string key = QuorlySDK::SdkSettings::Instance().Text("keys/storePublicKey");
    if (key.empty()) engine::Log::Error("IAPManager: the store's public key is not set; no receipt can be checked");
    const auto payload = P::StoreReceipt::Verify(receipt, key);
    // A valid signature is not enough; the signed product must be the delivered one. A receipt
    // signed for tidemoor_coin_0001 but delivered as tidemoor_coin_0004 is refused.
    if (!payload || payload->productId != purchase.id) {
        // The receipt itself stays out of the log: it is the player's proof of purchase.
        engine::Log::Error("IAPManager: refused a purchase of '", purchase.id,
                           "': the receipt does not carry the store's signature for it; nothing is granted");
        engine::Messenger::Broadcast<std::string>(E::purchase_fail, purchase.id);
        return P::PurchaseProcessingResult::Complete;
    }
    DataOrder& book = DataOrder::Instance();
    if (const OrderObject* order = book.GetByOrderId(receipt)) {
        if (order->status == OrderObject::kGranted) {
            engine::Log::Info("IAPManager: transaction ", payload->transactionId, " of '", purchase.id,
                              "' was already granted; nothing to do");
            return P::PurchaseProcessingResult::Complete;
        }
        // Recorded and not yet granted (the last run stopped in between): grant it now.
        engine::Messenger::Broadcast<std::string>(E::purchase_success, receipt);
        return P::PurchaseProcessingResult::Complete;
    }
    // Recorded before the broadcast for two reasons: the success dialog finds the product by
    // looking up the order of this receipt, and a run that stops before the grant leaves an order
    // which the branch above can pick up.
    book.CreateOrder(receipt, purchase.id);
    engine::Messenger::Broadcast<std::string>(E::purchase_success, receipt);
    SendPaidAnalytics(purchase.id);
    return P::PurchaseProcessingResult::Complete;
}

// The first event goes out for any product id. The others need the catalogue's figures and are
// skipped for an id that is not in it.
void IAPManager::SendPaidAnalytics(const std::string& productId) {
    TAEvent::SendPurchaseEvent(productId, "success");
    const IAPProduct* p = FindProduct(productId);
    if (!p) return;
    GAEvent::Instance().SendPurchase(static_cast<float>(p->revenue), productId, "coin_pack", "shop");
    AnalyticsService::Instance().Write({AnalyticsChannel::Attribution,
                                        "event",
                                        "af_purchase",
                                        {{"af_content_id", productId},
                                         {"af_content_type", p->contentType},
                                         {"af_revenue", p->revenueText},
                                         {"af_currency", "USD"}}});
    FirebaseEvent::Instance().OnEvent(FirebaseEvent::PURCHASE, {{FirebaseEvent::CONTENT_ID, productId},
                                                                {FirebaseEvent::CONTENT_TYPE, p->contentType},
                                                                {FirebaseEvent::REVENUE, p->revenueText},
                                                                {FirebaseEvent::CURRENCY, "USD"}});
    TAEvent::SendUserProps(TAEventType::ADD, "purchase_count", p->purchaseCount);
    TAEvent::SendEvent(
        "purchase_success",
        {{"purchase_product", productId}, {"purchase_currency", "USD"}, {"purchase_price", p->purchasePrice}});
}

void IAPManager::OnPurchaseFailed(const P::Product& product, P::PurchaseFailureReason reason) {
    // Listeners get the catalogue id, the one requests are made with; the store's own id appears
    // only in the log.
    engine::Messenger::Broadcast<std::string>(E::purchase_fail, product.id);
    engine::Log::Info("OnPurchaseFailed: FAIL. Product: '", product.storeSpecificId,
                      "', PurchaseFailureReason: ", P::ReasonName(reason));
}

bool IAPManager::HasProduct(const std::string& name) const {
    using SolitaireMarlune::DataOrder;
    if (!DataOrder::HasInstance()) return true;
    for (const auto& id : DataOrder::Instance().GetUserProducts())
        if (id == name) return true;
    return false;
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Log::Info("RestorePurchases FAIL. Not initialized.");
        // The id is empty because a restore concerns no single product. PurchaseResults still
        // opens the failure dialog for it.
        engine::Messenger::Broadcast<std::string>(E::purchase_fail, "");
        return;
    }
    if (!service_->SupportsRestore()) {
        engine::Messenger::Broadcast<std::string>(E::purchase_fail, "");
        engine::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = desktop");
        return;
    }
    engine::Log::Info("RestorePurchases started ...");
    // The callback only logs the outcome and grants nothing itself.
    service_->RestoreTransactions([](bool result) {
        engine::Log::Info("RestorePurchases continuing: ", result ? "True" : "False",
                          ". If no further messages, no purchases available to restore.");
    });
}

}  // namespace QuorlyGame
