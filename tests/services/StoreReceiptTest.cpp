// Store receipts: the store's signature is accepted with the store's public key, and
// every receipt that was not signed by that key for exactly its payload is refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "services/SdkSettings.h"
#include "services/StoreReceipt.h"

namespace {

using QuorlySDK::Purchasing::ReceiptPayload;
using QuorlySDK::Purchasing::StoreReceipt;

std::string StoreKey() {
    auto text = engine::Resources::LoadText("Json/SimulatedStore");
    return text ? nlohmann::json::parse(*text)["privateKey"].get<std::string>() : "";
}

std::string PublicKey() { return QuorlySDK::SdkSettings::Instance().Text("keys/storePublicKey"); }

TEST(StoreReceipt, TheShippedStoreKeyAndTheGamesPublicKeyAgree) {
    const ReceiptPayload p{"SIM-7", "tidemoor_coin_0001", 1'800'000'000};
    const auto receipt = StoreReceipt::Sign(p, StoreKey());
    ASSERT_TRUE(receipt);
    const auto back = StoreReceipt::Verify(*receipt, PublicKey());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->transactionId, p.transactionId);
    EXPECT_EQ(back->productId, p.productId);
    EXPECT_EQ(back->purchaseTime, p.purchaseTime);
}

TEST(StoreReceipt, ReceiptsNotSignedForTheirPayloadAreRefused) {
    const std::string key = StoreKey();
    const std::string genuine = *StoreReceipt::Sign({"SIM-1", "tidemoor_coin_0001", 5}, key);
    const std::string other = *StoreReceipt::Sign({"SIM-1", "tidemoor_coin_0004", 5}, key);
    const std::string foreign = *StoreReceipt::Sign(
        {"SIM-1", "tidemoor_coin_0001", 5},
        "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIK2JHm0w2sM2v4nGf0Ck0bKtkKQ5qC6lQ1gH5f3dQm6x\n-----END "
        "PRIVATE KEY-----\n");
    const auto dot = genuine.find('.');
    // The payload of one receipt with the signature of another.
    const std::string swapped = other.substr(0, other.find('.')) + genuine.substr(dot);
    std::string flipped = genuine;
    flipped[dot + 3] = flipped[dot + 3] == 'A' ? 'B' : 'A';
    // A payload without its fields, properly signed.
    const struct {
        const char* what;
        std::string receipt;
        std::string key;
    } cases[] = {
        {"foreign key", foreign, PublicKey()},
        {"payload swapped", swapped, PublicKey()},
        {"signature altered", flipped, PublicKey()},
        {"empty", "", PublicKey()},
        {"no signature", genuine.substr(0, dot), PublicKey()},
        {"two dots", genuine + ".AAAA", PublicKey()},
        {"not base64", "!!!!.????", PublicKey()},
        {"huge", std::string(20000, 'A') + "." + genuine.substr(dot + 1), PublicKey()},
        {"no key", genuine, ""},
        {"not a key", genuine, "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"},
    };
    for (const auto& c : cases) EXPECT_FALSE(StoreReceipt::Verify(c.receipt, c.key)) << c.what;
    EXPECT_TRUE(StoreReceipt::Verify(genuine, PublicKey()));
    EXPECT_FALSE(StoreReceipt::Sign({"SIM-1", "x", 1}, "not a key"));
}

}  // namespace
