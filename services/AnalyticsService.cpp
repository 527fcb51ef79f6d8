/*
 * Turns analytics records into JSON lines on disk, one event log per channel. A record passed to
 * AnalyticsService::Write goes to the sink that was set, or else to the file sink, which is built
 * on first use. The file sink stamps it with the time in seconds and appends it to the log of its
 * channel. File names and the size bound are read from the settings when the sink is built, so
 * later changes need ResetFiles.
 */
#include "services/AnalyticsService.h"

#include <chrono>

#include "engine/time/CalendarClock.h"
#include "services/Config.h"
#include "services/SdkSettings.h"

namespace {

constexpr std::uintmax_t kDefaultMaxBytes = 512 * 1024;

std::string FileName(AnalyticsChannel channel) {
    // The order must follow the numeric values of AnalyticsChannel, since the channel is the
    // index.
    static const char* defaults[] = {"analytics_main.jsonl", "attribution_events.jsonl", "analytics_events.jsonl",
                                     "analytics_third.jsonl"};
    const auto i = static_cast<std::size_t>(channel);
    std::string name =
        QuorlySDK::SdkSettings::Instance().Text(std::string("analytics/files/") + AnalyticsChannelName(channel));
    // A plain file name in the data folder only.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.front() == '.')
        name = defaults[i];
    return name;
}

}  // namespace

const char* AnalyticsChannelName(AnalyticsChannel channel) {
    switch (channel) {
        case AnalyticsChannel::Main: return "main";
        case AnalyticsChannel::Attribution: return "attribution";
        case AnalyticsChannel::Second: return "second";
        case AnalyticsChannel::Third: return "third";
    }
    return "main";
}

FileAnalyticsSink::FileAnalyticsSink() {
    const int n = QuorlySDK::SdkSettings::Instance().Int("analytics/maxBytes", static_cast<int>(kDefaultMaxBytes));
    // Settings of 256 or less fall back to the default: 256 gives 524288, while 257 is kept.
    Make(n > 256 ? static_cast<std::uintmax_t>(n) : kDefaultMaxBytes);
}

FileAnalyticsSink::FileAnalyticsSink(std::uintmax_t maxBytes) { Make(maxBytes); }

void FileAnalyticsSink::Make(std::uintmax_t maxBytes) {
    // Slot i holds the log of channel value i, which is how Log() finds it.
    for (std::size_t i = 0; i < logs_.size(); ++i)
        logs_[i] = std::make_unique<EventLog>(FileName(static_cast<AnalyticsChannel>(i)), maxBytes);
}

void FileAnalyticsSink::Write(const AnalyticsRecord& record) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(engine::CalendarClock::Now().time_since_epoch()).count();
    nlohmann::ordered_json line = {{"t", seconds},
                                   {"service", AnalyticsChannelName(record.service)},
                                   {"kind", record.kind},
                                   {"name", record.name},
                                   {"properties", record.properties}};
    if (!record.op.empty()) line["op"] = record.op;
    Log(record.service).Append(line);
}

void FileAnalyticsSink::Flush() {
    for (auto& log : logs_) log->Flush();
}

FileAnalyticsSink& AnalyticsService::Files() {
    if (!files_) files_ = std::make_shared<FileAnalyticsSink>();
    return *files_;
}

void AnalyticsService::ResetFiles() {
    // The sink is destroyed here, so a reference kept from Files() must not be used afterwards.
    if (files_)
        for (std::size_t i = 0; i < 4; ++i) files_->Log(static_cast<AnalyticsChannel>(i)).Drop();
    files_.reset();
}

AnalyticsSink& AnalyticsService::Sink() { return sink_ ? *sink_ : Files(); }

void AnalyticsService::Write(const AnalyticsRecord& record) { Sink().Write(record); }
