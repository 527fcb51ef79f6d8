// The store's purchase service as the game sees it: initialise with the products to
// sell, look a product up, start a purchase, restore, and the listener that hears the
// results. Every callback arrives on the main thread, a frame or more after the call
// that caused it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace QuorlySDK::Purchasing {

enum class ProductType { Consumable = 0, NonConsumable = 1 };

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};

// The listener's answer to a paid purchase: Complete tells the store it was delivered;
// Pending leaves it with the store, which delivers it again at the next initialisation.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

const char* ReasonName(InitializationFailureReason reason);
const char* ReasonName(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    // The signed receipt of the purchase being delivered; empty otherwise.
    std::string receipt;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    // Starts the initialisation; the listener hears OnInitialized or OnInitializeFailed.
    // The listener must outlive the service's use of it (Disconnect forgets it).
    virtual void Initialize(IStoreListener* listener, const std::vector<ProductDefinition>& products) = 0;
    // Forgets the listener: nothing more is delivered to it.
    virtual void Disconnect(IStoreListener* listener) = 0;
    // A registered product, or null (also before initialisation).
    virtual const Product* WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Whether this store can restore transactions.
    virtual bool SupportsRestore() const = 0;
    // Delivers again the purchases of this player that the store still holds; `done`
    // hears whether the restore ran.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

}  // namespace QuorlySDK::Purchasing
