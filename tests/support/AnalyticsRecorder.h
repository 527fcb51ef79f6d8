// A sink that keeps what the analytics senders write, for tests that look at the calls
// rather than the files. Installed for the life of the object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/AnalyticsService.h"

namespace testsupport {

class AnalyticsRecorder {
public:
    struct Sink final : AnalyticsSink {
        std::vector<AnalyticsRecord> records;
        void Write(const AnalyticsRecord& record) override { records.push_back(record); }
    };

    AnalyticsRecorder() { AnalyticsService::Instance().SetSink(sink_); }
    ~AnalyticsRecorder() {
        if (AnalyticsService::HasInstance()) AnalyticsService::Instance().SetSink(nullptr);
    }

    const std::vector<AnalyticsRecord>& records() const { return sink_->records; }
    void Clear() { sink_->records.clear(); }
    // The records of one service and kind, in order.
    std::vector<AnalyticsRecord> Of(AnalyticsChannel service, const std::string& kind) const {
        std::vector<AnalyticsRecord> out;
        for (const auto& r : sink_->records)
            if (r.service == service && r.kind == kind) out.push_back(r);
        return out;
    }
    std::vector<std::string> Names(AnalyticsChannel service, const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& r : Of(service, kind)) out.push_back(r.name);
        return out;
    }

private:
    std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
};

}  // namespace testsupport
