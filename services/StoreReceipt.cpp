/*
 * Turns a receipt payload into signed text and back, using OpenSSL for keys, signatures and
 * Base64. Sign serialises the payload to JSON, signs those bytes and joins both encoded halves
 * with a dot. Verify takes the same path backwards and looks into the JSON only once the signature
 * over it has passed. No state is kept between calls, so the two sides share nothing but the key
 * pair and the text format.
 */
#include "services/StoreReceipt.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cctype>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace QuorlySDK::Purchasing {
namespace {

// Bounds a receipt well above any real one, so a huge text is refused before decoding.
constexpr std::size_t kMaxReceiptBytes = 8 * 1024;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// The memory BIO reads the caller's string in place instead of copying it. The flag must match the
// PEM block, since a public key block does not parse as a private key.
Key ReadKey(const std::string& pem, bool isPrivate) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    if (!bio) return {nullptr, &EVP_PKEY_free};
    EVP_PKEY* key = isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                              : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    // A readable key of another algorithm counts as no key, so the calls below can rely on
    // Ed25519. It is freed here because no Key owns it yet.
    if (key && EVP_PKEY_id(key) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    return {key, &EVP_PKEY_free};
}

// Four characters for every started group of three bytes: a 64-byte signature gives 4 * 22 = 88.
// EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
std::string Base64(const unsigned char* data, std::size_t size) {
    std::string out(4 * ((size + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

std::optional<std::vector<unsigned char>> Unbase64(const std::string& text) {
    // EVP_DecodeBlock works on whole groups of four and skips white space at the ends, so length
    // and alphabet are checked before it runs.
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')) return std::nullopt;
    std::vector<unsigned char> out(text.size() / 4 * 3);
    const int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    std::size_t size = static_cast<std::size_t>(n);
    // The block decoder counts the padding as zero bytes.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --size;
    out.resize(size);
    return out;
}

}  // namespace

std::optional<std::string> StoreReceipt::Sign(const ReceiptPayload& payload, const std::string& privateKeyPem) {
    Key key = ReadKey(privateKeyPem, true);
    if (!key) return std::nullopt;
    // These exact bytes are signed and also travel in the receipt, so the order of the JSON
    // members does not matter to Verify.
    const std::string body = nlohmann::json{
        {"transactionId", payload.transactionId},
        {"productId", payload.productId},
        {"purchaseTime",
         payload.purchaseTime}}.dump();
    MdCtx ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 does its own hashing: the digest argument has to stay null, and the message goes
    // through the one-shot EVP_DigestSign.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return std::nullopt;
    std::size_t size = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(body.data());
    // With a null buffer the call only reports the signature's size; the second call signs.
    if (EVP_DigestSign(ctx.get(), nullptr, &size, data, body.size()) != 1) return std::nullopt;
    std::vector<unsigned char> signature(size);
    if (EVP_DigestSign(ctx.get(), signature.data(), &size, data, body.size()) != 1) return std::nullopt;
    return Base64(data, body.size()) + "." + Base64(signature.data(), size);
}

std::optional<ReceiptPayload> StoreReceipt::Verify(const std::string& receipt, const std::string& publicKeyPem) {
    if (receipt.size() > kMaxReceiptBytes) return std::nullopt;
    const auto dot = receipt.find('.');
    // The dot is not in the Base64 alphabet, so a well-formed receipt has exactly one.
    if (dot == std::string::npos || receipt.find('.', dot + 1) != std::string::npos) return std::nullopt;
    auto body = Unbase64(receipt.substr(0, dot));
    auto signature = Unbase64(receipt.substr(dot + 1));
    if (!body || !signature) return std::nullopt;
    Key key = ReadKey(publicKeyPem, false);
    if (!key) return std::nullopt;
    MdCtx ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return std::nullopt;
    // Only 1 means accepted; 0 (mismatch) and negative values (errors) are both refused. The check
    // covers the received bytes, not a rebuilt JSON text.
    if (EVP_DigestVerify(ctx.get(), signature->data(), signature->size(), body->data(), body->size()) != 1)
        return std::nullopt;
    // With exceptions off, unreadable text gives a discarded value, which is not an object and
    // ends at the next line.
    const auto json = nlohmann::json::parse(body->begin(), body->end(), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto tid = json.find("transactionId");
    const auto pid = json.find("productId");
    const auto time = json.find("purchaseTime");
    // The transaction id must not be empty, while an empty product id passes. A fractional
    // purchase time is refused.
    if (tid == json.end() || !tid->is_string() || tid->get<std::string>().empty() || pid == json.end() ||
        !pid->is_string() || time == json.end() || !time->is_number_integer())
        return std::nullopt;
    return ReceiptPayload{tid->get<std::string>(), pid->get<std::string>(), time->get<std::int64_t>()};
}

}  // namespace QuorlySDK::Purchasing
