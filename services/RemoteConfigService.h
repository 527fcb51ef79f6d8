// The remote-configuration service the SDK and the game read their remote values
// from. It works here without a server: the values a fetch brings come from a local
// override file in the data folder, laid over the defaults the caller registers.
// The override file can also name the answer a fetch gives (success, failure,
// pending, throttled), and tests can force one, so every branch of the callers runs.
//
// Override file: one JSON object,
//   {"answer": "success" | "failure" | "pending" | "throttled",
//    "throttleSeconds": 3600,
//    "values": {"key": "text" | number | true/false | object/array}}
// Every member is optional; a missing file answers success with no remote values.
// An unreadable file is logged and answers failure.
//
// Every completion runs on the main thread at the next frame's resume step, never
// inside the call that started it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/singleton/Singleton.h"

enum class RemoteConfigAnswer { Success, Failure, Pending, Throttled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
// Where an active value came from: nowhere (the key is unknown), the registered defaults or a fetch.
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

// One value as text with the readings the callers use.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}
    const std::string& StringValue() const { return text_; }
    // The text as a finite number; nothing when it is none.
    std::optional<double> NumberValue() const;
    // The text as a number; 0 when it is none.
    double DoubleValue() const { return NumberValue().value_or(0); }
    // The number cut toward zero and kept inside the 32-bit range; 0 when the text is no number.
    int IntValue() const;
    // True for "true", "1", "yes", "on" (any letter case, surrounding blanks ignored).
    bool BooleanValue() const;
    ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

// What a finished fetch reports.
struct FetchResult {
    // The fetch ran to its end (false: it ended with an error).
    bool completed = false;
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason reason = FetchFailureReason::Invalid;
    // Milliseconds since 1970 until which fetches are refused (throttled answers only).
    std::int64_t throttledEndTime = 0;
};

class RemoteConfigService {
public:
    explicit RemoteConfigService(std::string overrideFileName);
    virtual ~RemoteConfigService() = default;

    void SetDefaults(std::map<std::string, std::string> defaults);
    // Forces the answer of later fetches; nothing goes back to the override file's.
    void SetAnswer(std::optional<RemoteConfigAnswer> answer) { forcedAnswer_ = answer; }

    // Reads the override file and answers; the values fetched wait for Activate.
    // `maxCacheAgeSeconds` 0 always fetches; otherwise a success younger than that is reused.
    void FetchAsync(double maxCacheAgeSeconds, std::function<void(const FetchResult&)> done);
    // Makes the last fetched values active; `done` gets whether anything changed.
    void ActivateAsync(std::function<void(bool)> done);
    // Fetch, and on success activate; `done` gets whether the fetch succeeded.
    void FetchAndActivateAsync(std::function<void(bool)> done);

    // The active value of `key`: fetched and activated, else the default, else empty.
    ConfigValue GetValue(const std::string& key) const;
    // The active values as one JSON object text (for logs).
    std::string Body() const;

    LastFetchStatus lastFetchStatus() const { return lastStatus_; }
    FetchFailureReason lastFetchFailureReason() const { return lastReason_; }
    std::int64_t throttledEndTime() const { return throttledEnd_; }
    // Milliseconds since 1970 of the last successful fetch (0 before any).
    std::int64_t fetchTime() const { return fetchTime_; }
    // Fetches that read the override file.
    int fetchCount() const { return fetchCount_; }
    std::string OverridePath() const;

private:
    FetchResult Fetch(double maxCacheAgeSeconds);

    std::string overrideFileName_;
    std::optional<RemoteConfigAnswer> forcedAnswer_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool hasFetched_ = false;
    LastFetchStatus lastStatus_ = LastFetchStatus::Pending;
    FetchFailureReason lastReason_ = FetchFailureReason::Invalid;
    std::int64_t throttledEnd_ = 0;
    std::int64_t fetchTime_ = 0;
    int fetchCount_ = 0;
};

// The service behind the game's remote values (FirebaseManager).
class GameRemoteConfig : public RemoteConfigService, public engine::Singleton<GameRemoteConfig> {
public:
    GameRemoteConfig() : RemoteConfigService("remote_values.json") {}
};

// The service behind the ad mediation's remote settings (HostedRemoteConfig).
class AdRemoteConfig : public RemoteConfigService, public engine::Singleton<AdRemoteConfig> {
public:
    AdRemoteConfig() : RemoteConfigService("remote_ad_settings.json") {}
};
