// The shop's order book: every paid purchase is recorded here (status 2) before anything
// is granted, and marked granted (status 3) in the same store commit as its grant, so a
// purchase paid before a crash or a kill is granted at the next start, exactly once.
// Saved under "DataOrderSave" as {"orderList":[{"orderId","produceName","status"}]}.
#pragma once

#include <string>
#include <vector>

#include "engine/singleton/Singleton.h"

namespace SolitaireMarlune {

struct OrderObject {
    static constexpr int kPaid = 2;
    static constexpr int kGranted = 3;
    std::string orderId;      // the purchase's receipt text
    std::string produceName;  // the product id
    int status = kPaid;
};

class DataOrder : public engine::Singleton<DataOrder> {
public:
    static constexpr const char* SaveName = "DataOrderSave";

    // Loads the book and listens for the end of loading to re-announce pending orders.
    void Init();
    void InitData();
    // Writes the book to the store and waits for the disk (a paid order must not be lost).
    void Save();
    // Records a paid order and saves it; none when the receipt is already in the book.
    const OrderObject* CreateOrder(const std::string& orderId, const std::string& produceName);
    // Sets the status of the order; the caller saves (the grant's commit holds it).
    void SetOrder(const std::string& orderId, int status);
    const OrderObject* GetByOrderId(const std::string& oid) const;
    std::vector<std::string> GetUserProducts() const;
    // Raises "purchase_success" for every order still at status 2, oldest first.
    void CheckOrders();

    const std::vector<OrderObject>& orderList() const { return orderList_; }
    // Writes the book into the store's memory without asking for a save.
    void Store();

private:
    std::vector<OrderObject> orderList_;
    bool listening_ = false;
};

}  // namespace SolitaireMarlune

using SolitaireMarlune::DataOrder;
