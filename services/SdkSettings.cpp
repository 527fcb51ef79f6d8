/*
 * Keeps the SDK's settings as one JSON tree and answers typed questions about it. The first use of
 * a value runs Load, which puts the data folder's override over the shipped values; Apply lays
 * further patches on top. Text and Int look a path up with Find and fall back to a default, and
 * the getters below them join the results into addresses, folders and limits.
 */
#include "services/SdkSettings.h"

#include <filesystem>

#include "engine/platform/FileText.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "services/QuorlyUtils.h"

namespace QuorlySDK {

namespace {

std::string TrimSlash(std::string s) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

// Parses a settings text into an object; nothing (logged, naming only the file) otherwise.
std::optional<nlohmann::json> ParseObject(const std::string& text, const std::string& origin) {
    // With exceptions off, a syntax error comes back as a discarded value, so bad text does not
    // throw out of Load.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        QuorlyUtils::Log("settings " + origin + " are not a JSON object; left out");
        return std::nullopt;
    }
    return j;
}

}  // namespace

void SdkSettings::Load() {
    // Set before the files are read: when they are missing or faulty, later reads use the empty
    // tree instead of trying the files again.
    loaded_ = true;
    values_ = nlohmann::json::object();
    if (auto text = engine::Resources::LoadText(kResource)) {
        if (auto j = ParseObject(*text, kResource)) values_ = std::move(*j);
    } else {
        QuorlyUtils::Log(std::string("settings ") + kResource + " are missing");
    }
    const std::filesystem::path file = std::filesystem::path(engine::Paths::DataFolder()) / kOverrideFile;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::string error;
    const auto text = engine::FileText::Read(file.string(), kMaxOverrideBytes, error);
    if (!text) {
        engine::Log::Warning("SDK settings override ", file.string(), ": ", error,
                             "; left out, the shipped settings are used");
        return;
    }
    // ParseObject guarantees an object here; merge_patch with another kind of value would replace
    // the whole tree. A null member in the override removes the shipped one, and an array replaces
    // the shipped array whole.
    if (auto j = ParseObject(*text, "override " + file.string())) values_.merge_patch(*j);
}

void SdkSettings::Apply(const nlohmann::json& patch) {
    // Without this, a patch applied first would be lost, because the next read would run Load and
    // reset values_.
    EnsureLoaded();
    values_.merge_patch(patch);
}

void SdkSettings::EnsureLoaded() {
    if (!loaded_) Load();
}

const nlohmann::json& SdkSettings::All() {
    EnsureLoaded();
    return values_;
}

// Steps down one member a part: "http/readTimeoutMs" visits "http", then "readTimeoutMs"; an empty
// path gives the root. The pointer goes into values_, so it must not be kept across a Load or
// Apply.
const nlohmann::json* SdkSettings::Find(std::string_view path) {
    EnsureLoaded();
    const nlohmann::json* node = &values_;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string part(path.substr(0, slash));
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

std::string SdkSettings::Text(std::string_view path, std::string_view def) {
    const nlohmann::json* v = Find(path);
    return v && v->is_string() ? v->get<std::string>() : std::string(def);
}

int SdkSettings::Int(std::string_view path, int def) {
    const nlohmann::json* v = Find(path);
    if (!v || !v->is_number_integer()) return def;
    // Read wide first, so 3000000000 gives the default rather than a cut-off int.
    const auto n = v->get<long long>();
    return n < INT32_MIN || n > INT32_MAX ? def : static_cast<int>(n);
}

std::string SdkSettings::ApplicationId() { return Text("applicationId"); }

std::string SdkSettings::ServerHost() { return TrimSlash(Text("serverHost")); }

std::string SdkSettings::AssetHost() { return TrimSlash(Text("assetHost")); }

std::string SdkSettings::WatchDogUrl() { return ServerHost() + Text("watchdogPath"); }

// Folder "/conf/" and id "app" give the asset host + "/conf/app.csv"; an empty folder gives
// "/app.csv", without a doubled slash.
std::string SdkSettings::RemoteSettingsUrl() {
    std::string folder = Text("remoteSettingsFolder");
    while (!folder.empty() && folder.front() == '/') folder.erase(0, 1);
    folder = TrimSlash(folder);
    return AssetHost() + "/" + (folder.empty() ? "" : folder + "/") + ApplicationId() + ".csv";
}

std::string SdkSettings::DownloadFolder() {
    std::string data = engine::Paths::DataFolder();
    const std::string sub = Text("downloadFolder");
    // A folder below the data folder only: no climbing out of it, no absolute path.
    if (sub.empty() || !engine::Resources::IsSafePath(sub)) return data;
    return data + "/" + TrimSlash(sub);
}

engine::HttpLimits SdkSettings::HttpLimits() {
    engine::HttpLimits l;
    l.connectTimeoutMs = Int("http/connectTimeoutMs", l.connectTimeoutMs);
    l.readTimeoutMs = Int("http/readTimeoutMs", l.readTimeoutMs);
    l.totalTimeoutMs = Int("http/totalTimeoutMs", l.totalTimeoutMs);
    const int cap = Int("http/maxBodyBytes", static_cast<int>(l.maxBodyBytes));
    // A cap of 0 or below is ignored: cast to size_t, -1 would become a huge limit.
    if (cap > 0) l.maxBodyBytes = static_cast<std::size_t>(cap);
    return l;
}

std::string SdkSettings::NotificationFile() {
    std::string name = Text("notifications/file", "notifications.jsonl");
    if (name.empty() || !engine::Resources::IsSafePath(name)) name = "notifications.jsonl";
    return engine::Paths::DataFolder() + "/" + name;
}

int SdkSettings::NotificationFileMaxBytes() {
    const int n = Int("notifications/maxBytes", 65536);
    return n > 0 ? n : 65536;
}

}  // namespace QuorlySDK
