// Where the SDK reaches and what it calls itself: the application id, the hosts and paths
// of the maker's server and asset host, folders, the HTTP limits, the notification file,
// and every key, token and id of a service. The values come from the shipped settings
// "Json/SdkSettings" with the data folder's "SdkSettings.json" laid over them (members of
// the override replace those of the shipped file, objects merged member by member), so
// no host or key is written in code. Values are never logged: some of them are secrets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "engine/singleton/Singleton.h"

namespace QuorlySDK {

class SdkSettings : public engine::Singleton<SdkSettings> {
public:
    // The override file's name in the data folder.
    static constexpr const char* kOverrideFile = "SdkSettings.json";
    // The shipped resource.
    static constexpr const char* kResource = "Json/SdkSettings";
    // The largest override file read; a bigger one is left out (the shipped file has a
    // few kilobytes).
    static constexpr std::size_t kMaxOverrideBytes = 1024 * 1024;

    // Reads the shipped settings and the override again. A missing, unreadable or too big
    // file is logged and left out (an unreadable override never hides the shipped values).
    // Runs on first use of any value.
    void Load();
    // Lays `patch` over the settings loaded (tests and tools point the SDK elsewhere).
    void Apply(const nlohmann::json& patch);

    // A value by a "/"-separated path ("http/readTimeoutMs"); the default when the path
    // is missing or holds another type.
    std::string Text(std::string_view path, std::string_view def = "");
    int Int(std::string_view path, int def);
    const nlohmann::json& All();

    std::string ApplicationId();
    // The maker's server and asset host, without a closing "/".
    std::string ServerHost();
    std::string AssetHost();
    // The watchdog's address: server host + "watchdogPath".
    std::string WatchDogUrl();
    // The fallback remote-settings file: asset host / "remoteSettingsFolder" / application id ".csv".
    std::string RemoteSettingsUrl();
    // The folder of downloaded files: the data folder, or "downloadFolder" below it.
    std::string DownloadFolder();
    engine::HttpLimits HttpLimits();
    // The notification schedule file (full path) and its size bound in bytes.
    std::string NotificationFile();
    int NotificationFileMaxBytes();

private:
    void EnsureLoaded();
    const nlohmann::json* Find(std::string_view path);

    bool loaded_ = false;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace QuorlySDK
