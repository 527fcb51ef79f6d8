// The ad mediation's remote settings: the provider over the remote-configuration
// service and, when that service keeps answering without an "ad_provider" value, the
// fallback CSV of the same keys on the asset host.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuorlySDK {

// One row of the fallback CSV; only `key` and `value` are read.
class RemoteConfigObject {
public:
    std::string key;
    std::string type;
    std::string value;
    std::string segment;
    std::string priority;
};

class RemoteConfigProvider {
public:
    virtual ~RemoteConfigProvider() = default;

    bool ready = false;
    // Shared by every provider: the fallback CSV has arrived and answers every later read.
    static inline bool isFromCDN = false;
    static inline std::vector<RemoteConfigObject> configs;

    virtual void Init() {}
    virtual std::string GetValue(const std::string& /*key*/) { return {}; }

    static std::string GetValueFromCache(const std::string& key);
    // Asks the downloader for the fallback CSV; on arrival replaces `configs` and sets `isFromCDN`.
    static void FetchFromCDN();
    // The fallback CSV's address: the asset host, the remote-settings folder and the app id.
    static std::string FallbackCsvUrl();
    // Reads the fallback CSV's text into `configs`; false (logged) when it is no such table.
    static bool ApplyFallbackCsv(const std::string& text);

    // Back to the state at start-up (tests, a new run).
    static void ResetShared();
};

class HostedRemoteConfig : public RemoteConfigProvider {
public:
    static inline int retryTimes = 0;
    // Engine time of the last counted empty answer, while `retryWaiting`.
    static inline double retryStartTime = 0;
    // A pause after a counted empty answer is running (kept apart from the time, which may be 0).
    static inline bool retryWaiting = false;
    float retryDelay = 3;
    int maxRetryTimes = 5;
    bool isAvailable = false;

    // The ad configuration's ready handler, called after each successful fetch.
    std::function<void()> onConfigReady;

    void Init() override;
    std::string GetValue(const std::string& key) override;
    void Check(const std::string& value);

private:
    // An answer that arrives after this provider is gone finds the token expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace QuorlySDK
