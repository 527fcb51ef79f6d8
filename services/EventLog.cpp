#include "services/EventLog.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/Time.h"

namespace fs = std::filesystem;

EventLog::EventLog(std::string fileName, std::uintmax_t maxBytes)
    : fileName_(std::move(fileName)), maxBytes_(maxBytes) {}

EventLog::~EventLog() { *self_ = nullptr; }

std::string EventLog::Path() const { return (fs::path(engine::Paths::DataFolder()) / fileName_).string(); }

void EventLog::Append(const nlohmann::ordered_json& record) {
    if (!enabled) return;
    std::string text = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
    pendingBytes_ += text.size();
    pending_.push_back(std::move(text));
    if (pendingBytes_ > maxBytes_ / 16) {
        Flush();
        return;
    }
    // A flush posted in an earlier frame that has not run was dropped with the queue
    // (a restarted loop): post another.
    const std::int64_t frame = engine::Time::frameCount();
    if (!flushPosted_ || frame > postedFrame_ + 1) {
        flushPosted_ = true;
        postedFrame_ = frame;
        engine::Scheduler::Post([weak = std::weak_ptr<EventLog*>(self_)] {
            if (auto self = weak.lock(); self && *self) (*self)->Flush();
        });
    }
}

void EventLog::Flush() {
    flushPosted_ = false;
    if (pending_.empty()) return;
    const std::string path = Path();
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::uintmax_t size = fs::exists(path, ec) ? fs::file_size(path, ec) : 0;
    if (ec) size = 0;
    std::ofstream out;
    std::size_t dropped = 0;
    for (const std::string& text : pending_) {
        if (text.size() > maxBytes_) {
            // A line larger than the whole bound would never fit: it is left out.
            ++dropped;
            continue;
        }
        if (size > 0 && size + text.size() > maxBytes_) {
            if (out.is_open()) out.close();
            fs::rename(path, path + ".1", ec);
            if (ec) {
                engine::Log::Warning("Event log ", path, " could not be rotated: ", ec.message());
                fs::remove(path, ec);
            }
            size = 0;
        }
        if (!out.is_open()) out.open(path, std::ios::binary | std::ios::app);
        out << text;
        size += text.size();
    }
    if (out.is_open()) out.flush();
    if (dropped) engine::Log::Warning("Event log ", path, ": ", dropped, " line(s) larger than the bound left out");
    if (out.is_open() && !out)
        engine::Log::Warning("Event log ", path, " could not be written; ", pending_.size(), " line(s) lost");
    pending_.clear();
    pendingBytes_ = 0;
}

std::vector<nlohmann::ordered_json> EventLog::Lines() {
    Flush();
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(Path(), std::ios::binary);
    std::string text;
    while (std::getline(in, text)) {
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!j.is_discarded()) lines.push_back(std::move(j));
    }
    return lines;
}
