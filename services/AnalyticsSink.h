// Where every analytics call of the game ends: one interface over the four services the
// senders reach (the main event service, the attribution service, the second and the
// third analytics service). Each record names its service, its kind ("event", "user",
// "design", ...), its name, its properties and, for a user property, the operation.
// The file sink writes each service's records as JSON lines to its own bounded,
// rotating file in the data folder; the files are written once a frame, never during
// the call that sends.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/EventLog.h"

enum class AnalyticsChannel { Main = 0, Attribution = 1, Second = 2, Third = 3 };

// "main", "attribution", "second", "third": the "service" of a record.
const char* AnalyticsChannelName(AnalyticsChannel channel);

struct AnalyticsRecord {
    AnalyticsRecord(AnalyticsChannel service_, std::string kind_, std::string name_,
                    nlohmann::ordered_json properties_ = nlohmann::ordered_json::object(), std::string op_ = "")
        : service(service_),
          kind(std::move(kind_)),
          name(std::move(name_)),
          properties(std::move(properties_)),
          op(std::move(op_)) {}

    AnalyticsChannel service = AnalyticsChannel::Main;
    std::string kind;
    std::string name;
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    // "ONCE", "ADD" or "SET" for a user property; empty otherwise.
    std::string op;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Write(const AnalyticsRecord& record) = 0;
    // Writes what waits (at quit, and before the files are read).
    virtual void Flush() {}
};

class FileAnalyticsSink final : public AnalyticsSink {
public:
    // The files and their bound come from the SDK settings ("analytics/files/<service>",
    // "analytics/maxBytes").
    FileAnalyticsSink();
    // One bound for every file (tests).
    explicit FileAnalyticsSink(std::uintmax_t maxBytes);

    void Write(const AnalyticsRecord& record) override;
    void Flush() override;
    EventLog& Log(AnalyticsChannel channel) { return *logs_[static_cast<std::size_t>(channel)]; }

private:
    void Make(std::uintmax_t maxBytes);
    std::array<std::unique_ptr<EventLog>, 4> logs_;
};
