/*
 * Turns the allow-lists in the settings into rule lists and checks addresses and file names
 * against them. AllowList walks the settings tree through At and keeps the well-formed entries;
 * IsAllowed, IsDownloadAllowed and Open build on it. No list is stored here: each check reads
 * SdkSettings again, so a changed setting counts from the next check.
 */
#include "services/SdkLinks.h"

#include <sstream>

#include "engine/platform/Native.h"
#include "services/QuorlyUtils.h"
#include "services/SdkSettings.h"

namespace QuorlySDK {

namespace {

// The address without its query: queries may carry ids that have no place in a log.
std::string ForLog(const std::string& url) { return url.substr(0, url.find('?')); }

const nlohmann::json* At(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* at = &root;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        if (!at->is_object()) return nullptr;
        const auto it = at->find(part);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

}  // namespace

engine::UrlAllowList SdkLinks::AllowList(const std::string& path) {
    engine::UrlAllowList list;
    const nlohmann::json* entries = At(SdkSettings::Instance().All(), path);
    if (!entries || !entries->is_array()) return list;
    for (const auto& entry : *entries) {
        if (!entry.is_object() || !entry.contains("scheme") || !entry["scheme"].is_string()) continue;
        const std::string scheme = entry["scheme"].get<std::string>();
        int port = 0;
        if (entry.contains("port")) {
            // An entry with a bad port is dropped whole, not kept without one. Port 0 stands for
            // "no port given", so a configured 0 is refused as well.
            if (!entry["port"].is_number_integer()) continue;
            port = entry["port"].get<int>();
            if (port < 1 || port > 65535) continue;
        }
        if (entry.contains("host")) {
            if (entry["host"].is_string()) list.Add({scheme, entry["host"].get<std::string>(), port});
        } else if (entry.contains("hosts")) {
            // One rule a name, each with the entry's scheme and port: hosts ["a", "b"] with port
            // 8443 give two rules.
            if (entry["hosts"].is_array())
                for (const auto& h : entry["hosts"])
                    if (h.is_string() && !h.get<std::string>().empty()) list.Add({scheme, h.get<std::string>(), port});
        } else {
            list.Add({scheme, "", 0});
        }
    }
    return list;
}

engine::UrlAllowList SdkLinks::DownloadAllowList() {
    SdkSettings& settings = SdkSettings::Instance();
    // The host settings come without a closing "/", so one is added to make a full address.
    engine::UrlAllowList list = engine::UrlAllowList::SameOrigin(settings.AssetHost() + "/");
    list.Merge(engine::UrlAllowList::SameOrigin(settings.ServerHost() + "/"));
    list.Merge(AllowList("downloads/allow"));
    return list;
}

bool SdkLinks::IsAllowed(const std::string& url) { return AllowList("links/allow").Allows(url); }

bool SdkLinks::IsDownloadAllowed(const std::string& url) {
    std::string why;
    if (DownloadAllowList().Allows(url, &why)) return true;
    QuorlyUtils::Log("download of " + ForLog(url) + " refused: " + why);
    return false;
}

bool SdkLinks::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        QuorlyUtils::Log("refused to open link: " + url);
        return false;
    }
    return engine::Native::OpenURL(url);
}

bool SdkLinks::IsPlainFileName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    // unsigned char matters: as a signed char, a UTF-8 byte of 0x80 or more would be negative and
    // be refused by the c <= 0x20 test.
    for (unsigned char c : name)
        if (c <= 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '?' || c == '#' || c == ':') return false;
    return true;
}

}  // namespace QuorlySDK
