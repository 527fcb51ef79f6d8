// The messages of the purchase road: a paid purchase (argument: its receipt, which is
// also its order id) and a failed one (argument: the product id, empty for a restore).
#pragma once

namespace SolitaireMarlune::PurchaseEvents {

inline constexpr const char* purchase_success = "purchase_success";
inline constexpr const char* purchase_fail = "purchase_fail";
inline constexpr const char* purchase_request = "purchase_request";

}  // namespace SolitaireMarlune::PurchaseEvents
