#include "services/SdkLinks.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Native.h"
#include "services/QuorlyUtils.h"
#include "services/SdkSettings.h"

namespace QuorlySDK {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Splits "scheme://host[:port][/...]" into its lower-cased scheme and host; false when
// the address has no such shape.
bool SchemeAndHost(const std::string& url, std::string& scheme, std::string& host) {
    const auto sep = url.find("://");
    if (sep == std::string::npos || sep == 0) return false;
    scheme = Lower(url.substr(0, sep));
    for (char c : scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    const auto start = sep + 3;
    const auto end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (authority.find('@') != std::string::npos) return false;
    host = Lower(authority.substr(0, authority.find(':')));
    return !host.empty();
}

}  // namespace

bool SdkLinks::IsAllowed(const std::string& url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    std::string scheme, host;
    if (!SchemeAndHost(url, scheme, host)) return false;
    const auto& all = SdkSettings::Instance().All();
    const auto links = all.find("links");
    if (links == all.end() || !links->is_object()) return false;
    const auto allow = links->find("allow");
    if (allow == links->end() || !allow->is_array()) return false;
    for (const auto& entry : *allow) {
        if (!entry.is_object() || !entry.contains("scheme") || !entry["scheme"].is_string()) continue;
        if (Lower(entry["scheme"].get<std::string>()) != scheme) continue;
        if (!entry.contains("host")) return true;
        if (entry["host"].is_string() && Lower(entry["host"].get<std::string>()) == host) return true;
    }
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
    for (unsigned char c : name)
        if (c <= 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '?' || c == '#' || c == ':') return false;
    return true;
}

}  // namespace QuorlySDK
