/*
 * Serves configuration values from two layers, fetched ones over registered defaults. Fetch does
 * its work at once: it reads the override file, picks the answer and keeps new values in fetched_,
 * apart from active_, which GetValue and Body read. Activation copies fetched_ to active_, so a
 * fetch alone changes no value a caller sees. The asynchronous methods finish their state changes
 * before returning and post only the completion call to the scheduler.
 */
#include "services/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/CalendarClock.h"

namespace {

// An override file larger than this is no configuration but a mistake.
constexpr std::uintmax_t kMaxOverrideBytes = 1u << 20;

// The casts matter because isspace is undefined for negative char values. The result is a view
// into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(engine::CalendarClock::Now().time_since_epoch()).count();
}

// Names match exactly, in lower case. An unknown name gives nothing, which ReadOverride turns into
// a failed read.
std::optional<RemoteConfigAnswer> AnswerFromName(const std::string& name) {
    if (name == "success") return RemoteConfigAnswer::Success;
    if (name == "failure") return RemoteConfigAnswer::Failure;
    if (name == "pending") return RemoteConfigAnswer::Pending;
    if (name == "throttled") return RemoteConfigAnswer::Throttled;
    return std::nullopt;
}

// What the override file says: the answer, the throttle time and the values.
struct OverrideFile {
    RemoteConfigAnswer answer = RemoteConfigAnswer::Success;
    double throttleSeconds = 3600;
    std::map<std::string, std::string> values;
};

// Nothing when the file is unreadable (logged); an empty answer when it is absent.
std::optional<OverrideFile> ReadOverride(const std::string& path) {
    OverrideFile file;
    // Passing an error code keeps the file system calls from throwing; a failed existence check
    // then counts as an absent file.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return file;
    // The size is checked before the content is loaded. A file of exactly 1048576 bytes is still
    // accepted.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxOverrideBytes) {
        engine::Log::Error("Remote configuration: override file ", path, " is unreadable or larger than ",
                           kMaxOverrideBytes, " bytes; the fetch fails");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad text gives a discarded value instead of a throw. A file that
    // can't be opened yields empty text and is refused by the same test.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("Remote configuration: override file ", path, " is not one JSON object; the fetch fails");
        return std::nullopt;
    }
    // Without this member the answer stays Success. One that is present but not a text is refused
    // just like an unknown name.
    if (auto it = json.find("answer"); it != json.end()) {
        auto answer = it->is_string() ? AnswerFromName(it->get<std::string>()) : std::nullopt;
        if (!answer) {
            engine::Log::Error("Remote configuration: override file ", path, ": unknown answer ", it->dump(),
                               "; the fetch fails");
            return std::nullopt;
        }
        file.answer = *answer;
    }
    // A value that is not a number is ignored and 3600 stays. The clamp turns -5 into 0 and keeps
    // the later conversion to milliseconds well inside 64 bits.
    if (auto it = json.find("throttleSeconds"); it != json.end() && it->is_number()) {
        file.throttleSeconds = std::clamp(it->get<double>(), 0.0, 1e9);
    }
    if (auto it = json.find("values"); it != json.end()) {
        if (!it->is_object()) {
            engine::Log::Error("Remote configuration: override file ", path, ": \"values\" is not an object");
            return std::nullopt;
        }
        // Texts are stored bare, since dump would wrap them in quotes; other values are stored as
        // their JSON text, so 5 becomes "5" and true becomes "true".
        for (const auto& [key, value] : it->items())
            file.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return file;
}

}  // namespace

std::optional<double> ConfigValue::NumberValue() const {
    std::string_view s = Trim(text_);
    // from_chars accepts no leading plus sign, so it is removed first: "+1.5" reads as 1.5.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up, so "12abc" is no number. The finite test also refuses "inf"
    // and "nan", which from_chars accepts.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Clamping happens while the value is still a double, because converting one outside the int range
// is undefined. "-2.9" gives -2 and "3000000000" gives 2147483647.
int ConfigValue::IntValue() const {
    const double v = std::trunc(DoubleValue());
    return static_cast<int>(std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

bool ConfigValue::BooleanValue() const {
    std::string s(Trim(text_));
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s == "true" || s == "1" || s == "yes" || s == "on";
}

RemoteConfigService::RemoteConfigService(std::string overrideFileName)
    : overrideFileName_(std::move(overrideFileName)) {}

void RemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) { defaults_ = std::move(defaults); }

std::string RemoteConfigService::OverridePath() const {
    return (std::filesystem::path(engine::Paths::DataFolder()) / overrideFileName_).string();
}

FetchResult RemoteConfigService::Fetch(double maxCacheAgeSeconds) {
    FetchResult result;
    const std::int64_t now = NowMillis();
    // Reuse needs the latest fetch to have succeeded; a failure after a success makes the next
    // call read the file again. With a maximum age of 60, a success 59999 ms old is reused and one
    // 60000 ms old is not. Reuse leaves the count and the stored status alone.
    if (maxCacheAgeSeconds > 0 && hasFetched_ && lastStatus_ == LastFetchStatus::Success &&
        static_cast<double>(now - fetchTime_) < maxCacheAgeSeconds * 1000) {
        result.completed = true;
        result.status = LastFetchStatus::Success;
        return result;
    }
    ++fetchCount_;
    std::optional<OverrideFile> file = ReadOverride(OverridePath());
    RemoteConfigAnswer answer = file ? file->answer : RemoteConfigAnswer::Failure;
    // A forced answer wins even over an unreadable file. The file is still read first, because its
    // values and throttle time serve the forced answer too.
    if (forcedAnswer_) answer = *forcedAnswer_;
    switch (answer) {
        case RemoteConfigAnswer::Success:
            result.completed = true;
            result.status = LastFetchStatus::Success;
            // A forced success over an unreadable file brings no remote values.
            fetched_ = file ? file->values : std::map<std::string, std::string>{};
            hasFetched_ = true;
            fetchTime_ = now;
            break;
        // fetched_ and active_ are untouched here, as for pending and throttled answers, so values
        // from an earlier success remain readable.
        case RemoteConfigAnswer::Failure:
            result.completed = false;
            result.status = LastFetchStatus::Failure;
            result.reason = FetchFailureReason::Error;
            break;
        case RemoteConfigAnswer::Pending:
            result.completed = true;
            result.status = LastFetchStatus::Pending;
            break;
        // Reported as completed with status Failure; the reason is what separates it from a plain
        // error.
        case RemoteConfigAnswer::Throttled:
            result.completed = true;
            result.status = LastFetchStatus::Failure;
            result.reason = FetchFailureReason::Throttled;
            // Seconds become milliseconds to match now: 3600 adds 3600000.
            result.throttledEndTime = now + static_cast<std::int64_t>((file ? file->throttleSeconds : 3600) * 1000);
            throttledEnd_ = result.throttledEndTime;
            break;
    }
    // Both are overwritten together, so a success also resets the reason to Invalid.
    lastStatus_ = result.status;
    lastReason_ = result.reason;
    return result;
}

void RemoteConfigService::FetchAsync(double maxCacheAgeSeconds, std::function<void(const FetchResult&)> done) {
    FetchResult result = Fetch(maxCacheAgeSeconds);
    // The result is captured by value, so another fetch before the callback runs can't alter what
    // this caller is told.
    engine::Scheduler::Post([result, done = std::move(done)] {
        if (done) done(result);
    });
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
    // Compared before the copy below, which would make both sides equal. Activating twice after
    // one fetch therefore reports false the second time.
    const bool changed = hasFetched_ && fetched_ != active_;
    if (hasFetched_) active_ = fetched_;
    engine::Scheduler::Post([changed, done = std::move(done)] {
        if (done) done(changed);
    });
}

void RemoteConfigService::FetchAndActivateAsync(std::function<void(bool)> done) {
    FetchResult result = Fetch(0);
    // Values become active before the completion is posted, so GetValue returns them as soon as
    // this call returns. Without a success the earlier active values stay.
    if (result.status == LastFetchStatus::Success) active_ = fetched_;
    engine::Scheduler::Post([ok = result.status == LastFetchStatus::Success, done = std::move(done)] {
        if (done) done(ok);
    });
}

ConfigValue RemoteConfigService::GetValue(const std::string& key) const {
    // Presence decides, not content: a fetched empty text still hides the default.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
    return {};
}

// Defaults go in first and active values overwrite them, which gives the same precedence as
// GetValue.
std::string RemoteConfigService::Body() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    for (const auto& [key, value] : defaults_) body[key] = value;
    for (const auto& [key, value] : active_) body[key] = value;
    return body.dump();
}
