#include "services/SimulatedStore.h"
#include "services/StoreReceipt.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/time/CalendarClock.h"

namespace QuorlySDK::Purchasing {

const char* ReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

const char* ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

namespace {

engine::Routine AfterFrames(int frames, std::function<void()> fn) {
    for (int i = 0; i < frames; ++i) co_await engine::Wait::NextFrame();
    fn();
}

}  // namespace

SimulatedStore& SimulatedStore::Get() {
    // Never destroyed: the game's managers may still disconnect from it while the
    // process's statics go away.
    static auto* store = new SimulatedStore();
    return *store;
}

SimulatedStore::SimulatedStore() { LoadKey(); }

void SimulatedStore::LoadKey() {
    privateKey_.clear();
    auto text = engine::Resources::LoadText("Json/SimulatedStore");
    const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (json.is_object() && json.contains("privateKey") && json["privateKey"].is_string())
        privateKey_ = json["privateKey"].get<std::string>();
    else engine::Log::Error("SimulatedStore: no signing key in \"Json/SimulatedStore\"; purchases cannot be paid");
}

void SimulatedStore::Reset() {
    listener_ = nullptr;
    ++generation_;
    products_.clear();
    scripts_.clear();
    ledger_.clear();
    failNextInit_ = false;
    LoadKey();
}

void SimulatedStore::FailNextInitialize(InitializationFailureReason reason) {
    failNextInit_ = true;
    initFailure_ = reason;
}

void SimulatedStore::Later(int frames, std::function<void()> fn) {
    const std::uint64_t generation = generation_;
    engine::Routines::Start(nullptr, AfterFrames(frames < 1 ? 1 : frames, [this, generation, fn = std::move(fn)] {
                                if (generation == generation_ && listener_) fn();
                            }));
}

SimulatedStore::Transaction* SimulatedStore::Find(const std::string& id) {
    for (auto& t : ledger_)
        if (t.id == id) return &t;
    return nullptr;
}

void SimulatedStore::Initialize(IStoreListener* listener, const std::vector<ProductDefinition>& products) {
    listener_ = listener;
    ++generation_;
    products_.clear();
    if (failNextInit_) {
        failNextInit_ = false;
        const auto reason = initFailure_;
        Later(1, [this, reason] { listener_->OnInitializeFailed(reason); });
        return;
    }
    for (const auto& d : products) {
        Product p;
        p.id = d.id;
        p.storeSpecificId = "sim." + d.id;
        products_.push_back(p);
    }
    Later(1, [this] {
        for (auto& p : products_) p.availableToPurchase = Script(p.id).available;
        listener_->OnInitialized();
        // What the game did not take last time: paid and not answered Complete, or
        // approved while the game was away.
        for (std::size_t i = 0; i < ledger_.size(); ++i) {
            if (ledger_[i].state == Transaction::State::Delivered) continue;
            ledger_[i].state = Transaction::State::Paid;
            DeliverPaid(i);
        }
    });
}

void SimulatedStore::Disconnect(IStoreListener* listener) {
    if (listener_ != listener) return;
    listener_ = nullptr;
    ++generation_;
    products_.clear();
}

const Product* SimulatedStore::WithID(const std::string& id) const {
    for (const auto& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

void SimulatedStore::DeliverPaid(std::size_t index) {
    if (!listener_ || index >= ledger_.size()) return;
    Transaction& t = ledger_[index];
    Product p;
    if (const Product* known = WithID(t.productId)) p = *known;
    p.id = t.productId;
    p.receipt = t.receipt;
    const std::string id = t.id;
    const PurchaseProcessingResult answer = listener_->ProcessPurchase(p);
    // The listener may have reset the store meanwhile (tests): look the transaction up again.
    if (Transaction* again = Find(id); again && answer == PurchaseProcessingResult::Complete)
        again->state = Transaction::State::Delivered;
}

void SimulatedStore::InitiatePurchase(const std::string& productId) {
    const Product* product = WithID(productId);
    if (!listener_ || !product) return;
    const ProductScript script = Script(productId);
    Product copy = *product;
    if (script.outcome == Outcome::Cancel || script.outcome == Outcome::Fail) {
        const auto reason = script.outcome == Outcome::Cancel ? PurchaseFailureReason::UserCancelled : script.reason;
        Later(script.frames, [this, copy, reason] { listener_->OnPurchaseFailed(copy, reason); });
        return;
    }
    ReceiptPayload payload;
    payload.transactionId = "SIM-" + std::to_string(nextTransaction_++);
    payload.productId = productId;
    payload.purchaseTime =
        std::chrono::duration_cast<std::chrono::seconds>(engine::CalendarClock::Now().time_since_epoch()).count();
    auto receipt = StoreReceipt::Sign(payload, privateKey_);
    if (!receipt) {
        engine::Log::Error("SimulatedStore: the receipt could not be signed");
        Later(1, [this, copy] { listener_->OnPurchaseFailed(copy, PurchaseFailureReason::Unknown); });
        return;
    }
    Transaction t;
    t.id = payload.transactionId;
    t.productId = productId;
    t.receipt = *receipt;
    t.state = script.outcome == Outcome::PendingThenComplete ? Transaction::State::Pending : Transaction::State::Paid;
    ledger_.push_back(t);
    const std::string id = t.id;
    Later(script.frames, [this, id] {
        for (std::size_t i = 0; i < ledger_.size(); ++i) {
            if (ledger_[i].id != id) continue;
            if (ledger_[i].state == Transaction::State::Delivered) return;
            ledger_[i].state = Transaction::State::Paid;
            DeliverPaid(i);
            return;
        }
    });
}

void SimulatedStore::Deliver(const std::string& productId, const std::string& receipt) {
    if (!listener_) return;
    Product p;
    if (const Product* known = WithID(productId)) p = *known;
    p.id = productId;
    p.receipt = receipt;
    (void)listener_->ProcessPurchase(p);
}

void SimulatedStore::ForgetAnswers() {
    for (auto& t : ledger_)
        if (t.state == Transaction::State::Delivered) t.state = Transaction::State::Paid;
}

void SimulatedStore::RestoreTransactions(std::function<void(bool)> done) {
    if (!listener_) {
        if (done) done(false);
        return;
    }
    Later(1, [this, done = std::move(done)] {
        for (std::size_t i = 0; i < ledger_.size(); ++i)
            if (ledger_[i].state != Transaction::State::Pending) DeliverPaid(i);
        if (done) done(true);
    });
}

}  // namespace QuorlySDK::Purchasing
