// The in-app purchase manager: registers the six store products, starts a purchase when
// a shop tile asks, and turns the store's answers into "purchase_success" (the receipt)
// and "purchase_fail" (the product id). A paid purchase counts only when its receipt
// carries the store's signature (checked with the store's public key, the setting
// "keys/storePublicKey"); it is then recorded in the order book before anything is
// granted. A receipt already granted is a logged no-op.
#pragma once

#include <string>
#include <vector>

#include "engine/singleton/Singleton.h"
#include "services/PurchaseService.h"

namespace QuorlyGame {

// One store product with the figures its purchase reports to the analytics services.
struct IAPProduct {
    const char* id;
    const char* contentType;  // "bundle" or "coin_pack"
    double revenue;           // 0.7 of the list price, in USD
    const char* revenueText;  // the same, as the attribution services get it
    double purchaseCount;     // added to the "purchase_count" user property
    double purchasePrice;     // the main service's "purchase_price"
};

class IAPManager : public engine::Singleton<IAPManager>, private QuorlySDK::Purchasing::IStoreListener {
public:
    static constexpr const char* Big_Bundle = "tidemoor_bundle_0001";
    static constexpr const char* Supre_Bundle = "tidemoor_bundle_0002";
    static constexpr const char* S_Coin_Pack = "tidemoor_coin_0001";
    static constexpr const char* M_Coin_Pack = "tidemoor_coin_0002";
    static constexpr const char* Standard_Coins_Pack = "tidemoor_coin_0003";
    static constexpr const char* Super_Coins_Pack = "tidemoor_coin_0004";
    static const std::vector<IAPProduct>& Products();
    static const IAPProduct* FindProduct(const std::string& id);

    IAPManager();
    ~IAPManager() override;

    // Start-up: listens to "purchase_request", creates the shop manager (so an order
    // re-announced at start-up is granted) and the result dialogs' router, and starts
    // the store's initialisation when loading is done.
    void Init();
    // Starts the initialisation unless the store is ready or one is under way; the shop
    // calls it on every open, so a failed initialisation is tried again there.
    void InitializePurchasing();
    bool IsInitialized() const { return initialized_; }
    void BuyProductID(const std::string& productId);
    void RestorePurchases();
    bool HasProduct(const std::string& name) const;

    // The store in use (the simulated one unless a test puts another in).
    void SetService(QuorlySDK::Purchasing::IPurchaseService* service);
    QuorlySDK::Purchasing::IPurchaseService& Service() const { return *service_; }

private:
    void OnInitialized() override;
    void OnInitializeFailed(QuorlySDK::Purchasing::InitializationFailureReason reason) override;
    QuorlySDK::Purchasing::PurchaseProcessingResult ProcessPurchase(
        const QuorlySDK::Purchasing::Product& purchase) override;
    void OnPurchaseFailed(const QuorlySDK::Purchasing::Product& product,
                          QuorlySDK::Purchasing::PurchaseFailureReason reason) override;
    static void SendPaidAnalytics(const std::string& productId);

    QuorlySDK::Purchasing::IPurchaseService* service_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool listening_ = false;
};

}  // namespace QuorlyGame
