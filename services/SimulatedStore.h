// A store that runs on this machine behind the purchase service's interface. Each
// product follows a script (success, cancel, a failure with a given reason, pending
// then complete, unavailable); the initialisation can be scripted to fail. Paid
// purchases get a receipt signed with the store's own private key (the resource
// "Json/SimulatedStore", member "privateKey"). The store keeps a ledger of its
// transactions for the whole process, like a real store keeps them across the game's
// restarts: a purchase the game did not answer with Complete, or one still pending,
// is delivered again at the next initialisation, and a restore delivers every paid
// transaction of the ledger again.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/PurchaseService.h"

namespace QuorlySDK::Purchasing {

class SimulatedStore final : public IPurchaseService {
public:
    enum class Outcome { Success, Cancel, Fail, PendingThenComplete };

    struct ProductScript {
        Outcome outcome = Outcome::Success;
        // The reason of a Fail (a Cancel always reports UserCancelled).
        PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined;
        // Frames between the purchase and its delivery (pending: until the approval).
        int frames = 1;
        bool available = true;
    };

    struct Transaction {
        std::string id;
        std::string productId;
        std::string receipt;
        enum class State { Pending, Paid, Delivered } state = State::Pending;
    };

    // The process's store (outside the game's managers, so it outlives a restart).
    static SimulatedStore& Get();

    // Scripts, ledger and signing key back to the shipped defaults.
    void Reset();
    ProductScript& Script(const std::string& productId) { return scripts_[productId]; }
    // The next initialisation fails with `reason` (once).
    void FailNextInitialize(InitializationFailureReason reason);
    // Signs with another key from now on (forged receipts in tests).
    void SetSigningKey(const std::string& privateKeyPem) { privateKey_ = privateKeyPem; }
    const std::vector<Transaction>& Ledger() const { return ledger_; }
    // Delivers `receipt` for `productId` as if the store had sent it (tests of tampered
    // or repeated receipts).
    void Deliver(const std::string& productId, const std::string& receipt);
    // Forgets every answer the game gave (a game killed before it answered): each paid
    // transaction is delivered again at the next initialisation.
    void ForgetAnswers();

    void Initialize(IStoreListener* listener, const std::vector<ProductDefinition>& products) override;
    void Disconnect(IStoreListener* listener) override;
    const Product* WithID(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    bool SupportsRestore() const override { return true; }
    void RestoreTransactions(std::function<void(bool)> done) override;

private:
    SimulatedStore();
    void LoadKey();
    // Runs `fn` after `frames` frames, unless the listener was replaced meanwhile.
    void Later(int frames, std::function<void()> fn);
    // Hands a paid transaction to the listener and notes the answer.
    void DeliverPaid(std::size_t index);
    Transaction* Find(const std::string& id);

    IStoreListener* listener_ = nullptr;
    std::uint64_t generation_ = 0;  // bumped on every (dis)connect: late callbacks drop
    std::vector<Product> products_;
    std::map<std::string, ProductScript> scripts_;
    std::vector<Transaction> ledger_;
    std::string privateKey_;
    bool failNextInit_ = false;
    InitializationFailureReason initFailure_ = InitializationFailureReason::PurchasingUnavailable;
    std::uint64_t nextTransaction_ = 1;
};

}  // namespace QuorlySDK::Purchasing
