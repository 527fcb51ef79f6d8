/*
 * Answers setting lookups from the remote-configuration service until a downloaded CSV table takes
 * over. Init starts the fetch, and its success sets ready, without which GetValue returns an empty
 * text. GetValue hands "ad_provider" answers to Check, which counts empty ones across successive
 * reads and at the limit calls FetchFromCDN. The arriving text goes through ReadCsv and
 * ApplyFallbackCsv into the static configs, which serve every provider from then on. The retry
 * counters are static too, while ready and isAvailable belong to one provider.
 */
#include "services/RemoteConfigProvider.h"

#include <map>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "services/AssetDownloader.h"
#include "services/QuorlyUtils.h"
#include "services/RemoteConfigService.h"
#include "services/SdkSettings.h"

namespace QuorlySDK {

namespace {
// The cells of a CSV text, row by row: cells split at commas, a quoted cell may hold
// commas, line breaks and doubled quotes (read as one quote). Nothing when a quote is
// never closed. Empty lines are skipped.
std::optional<std::vector<std::vector<std::string>>> ReadCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    // cellStarted tells an empty cell from no cell at all: after "a," the line still owes a
    // second, empty cell, which endRow adds.
    bool quoted = false, cellStarted = false;
    auto endCell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        cellStarted = false;
    };
    auto endRow = [&] {
        if (cellStarted || !row.empty()) endCell();
        if (!(row.size() == 1 && row[0].empty())) rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and the extra step skips its second
            // half: "a""b" in quotes reads as a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            // A quote opens quoting anywhere in a cell, not just at its start: ab"c,d" reads as
            // the single cell abc,d.
            quoted = true;
            cellStarted = true;
        } else if (c == ',') {
            endCell();
            cellStarted = true;  // a comma always starts the next cell
        } else if (c == '\r' || c == '\n') {
            // CR followed by LF is one line end; without the skip the LF would end a second row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endRow();
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    // An open quote has swallowed every later comma and line break into one cell, so the whole
    // text is refused rather than half a table returned.
    if (quoted) return std::nullopt;
    // Closes the last row when the text doesn't end in a line break.
    endRow();
    return rows;
}

const char* StatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Unknown";
}
}  // namespace

// The first row with the key wins when the table repeats it. An unknown key and a stored empty
// value both come back as an empty text.
std::string RemoteConfigProvider::GetValueFromCache(const std::string& key) {
    for (const RemoteConfigObject& row : configs)
        if (row.key == key) return row.value;
    return {};
}

std::string RemoteConfigProvider::FallbackCsvUrl() { return SdkSettings::Instance().RemoteSettingsUrl(); }

bool RemoteConfigProvider::ApplyFallbackCsv(const std::string& text) {
    auto rows = ReadCsv(text);
    if (!rows || rows->empty()) {
        QuorlyUtils::Log("remote settings CSV unreadable (no header or an unclosed quote), kept the previous values");
        return false;
    }
    // Rows fill records by header name; unknown columns are skipped.
    std::map<std::string, std::string RemoteConfigObject::*> fields = {{"key", &RemoteConfigObject::key},
                                                                       {"type", &RemoteConfigObject::type},
                                                                       {"value", &RemoteConfigObject::value},
                                                                       {"segment", &RemoteConfigObject::segment},
                                                                       {"priority", &RemoteConfigObject::priority}};
    const std::vector<std::string>& header = (*rows)[0];
    bool hasKey = false, hasValue = false;
    // Names are compared exactly, so "Key" or " key" does not count as "key". The two columns may
    // stand at any position.
    for (const std::string& name : header) {
        hasKey = hasKey || name == "key";
        hasValue = hasValue || name == "value";
    }
    if (!hasKey || !hasValue) {
        QuorlyUtils::Log("remote settings CSV has no \"key\" and \"value\" columns, kept the previous values");
        return false;
    }
    std::vector<RemoteConfigObject> read;
    for (std::size_t r = 1; r < rows->size(); ++r) {
        const std::vector<std::string>& cells = (*rows)[r];
        if (cells.size() < header.size())
            engine::Log::Warning("remote settings CSV row ", r + 1, " has ", cells.size(), " of ", header.size(),
                                 " fields; the missing ones stay empty");
        RemoteConfigObject row;
        // The header's position decides the field: under key,note,value the row a,b,c gives key a
        // and value c, and b is dropped. Cells beyond the header's width are ignored.
        for (std::size_t c = 0; c < header.size() && c < cells.size(); ++c)
            if (auto it = fields.find(header[c]); it != fields.end()) row.*(it->second) = cells[c];
        read.push_back(std::move(row));
    }
    // Shared state changes only here, after the whole table is read, so each earlier return leaves
    // the previous rows and flag as they were.
    configs = std::move(read);
    isFromCDN = true;
    return true;
}

// The callback captures nothing and touches only static state, so it doesn't depend on the
// provider that asked still existing.
void RemoteConfigProvider::FetchFromCDN() {
    AssetDownloader::Instance().DownloadContent(FallbackCsvUrl(), 0, 3,
                                                [](const std::string& text) { ApplyFallbackCsv(text); });
}

// Clears the static state only; ready and isAvailable of existing providers keep their values.
void RemoteConfigProvider::ResetShared() {
    isFromCDN = false;
    configs.clear();
    HostedRemoteConfig::retryTimes = 0;
    HostedRemoteConfig::retryStartTime = 0;
    HostedRemoteConfig::retryWaiting = false;
}

void HostedRemoteConfig::Init() {
    AdRemoteConfig::Instance().FetchAndActivateAsync([this, alive = std::weak_ptr<int>(alive_)](bool ok) {
        // Must come before any use of this: the completion runs on a later frame, when the
        // provider may already be destroyed.
        if (alive.expired()) return;
        RemoteConfigService& service = AdRemoteConfig::Instance();
        QuorlyUtils::Log(std::string("RemoteConfig fetch completed, origin: ") + (ok ? "Remote" : "Default") +
                         ", status: " + StatusName(service.lastFetchStatus()) + ", body: " + service.Body());
        if (!ok) return;
        // Set before the handler runs, so that GetValue already answers from inside it.
        ready = true;
        if (onConfigReady) onConfigReady();
    });
}

std::string HostedRemoteConfig::GetValue(const std::string& key) {
    std::string result;
    if (ready) {
        result = AdRemoteConfig::Instance().GetValue(key).StringValue();
        // Once the table has arrived it replaces the service's answer entirely: a key missing from
        // the table reads as empty, even if the service has a value.
        if (isFromCDN) {
            result = GetValueFromCache(key);
        } else if (!isAvailable && key == "ad_provider") {
            Check(result);
        }
    }
    QuorlyUtils::Log("RemoteConfig GetValue key: " + key + " value: " + result +
                     " ready: " + (ready ? "True" : "False"));
    return result;
}

// Moves one step per call, so time passes only as reads come in. With a delay of 3 and a limit of
// 5, an empty read at second 0 counts as the first, one at 2 does nothing, one at 3 only ends the
// pause, and the next one counts as the second.
void HostedRemoteConfig::Check(const std::string& value) {
    if (isAvailable) return;
    if (!value.empty()) {
        isAvailable = true;
        return;
    }
    // Tested before the pause, so once the fifth empty answer is counted, the next empty read asks
    // for the CSV without waiting.
    if (retryTimes >= maxRetryTimes) {
        FetchFromCDN();
        return;
    }
    const double now = engine::Time::time();
    if (retryWaiting) {
        if (now - retryStartTime >= retryDelay) {
            retryStartTime = 0;
            retryWaiting = false;
        }
        return;
    }
    ++retryTimes;
    retryStartTime = now;
    retryWaiting = true;
}

}  // namespace QuorlySDK
