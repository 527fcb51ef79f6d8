// Signed store receipts: a JSON payload (transaction id, product id, purchase time)
// and an Ed25519 signature over it, written as "<payload base64>.<signature base64>".
// The store signs with its private key; the game checks the signature with the
// store's public key before it trusts anything the receipt says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace QuorlySDK::Purchasing {

struct ReceiptPayload {
    std::string transactionId;
    std::string productId;
    std::int64_t purchaseTime = 0;
};

class StoreReceipt {
public:
    // The receipt for `payload` signed with the PEM private key, or nothing when the key
    // cannot be read or signing fails.
    static std::optional<std::string> Sign(const ReceiptPayload& payload, const std::string& privateKeyPem);
    // The payload of a receipt whose signature the PEM public key accepts, or nothing:
    // unreadable key, malformed receipt, wrong signature or a payload without its fields.
    static std::optional<ReceiptPayload> Verify(const std::string& receipt, const std::string& publicKeyPem);
};

}  // namespace QuorlySDK::Purchasing
