// Loads the user configuration "Data/User" into a UserConfig record as the first data
// step of start-up; the record is read-only afterwards.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/UserConfig.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

namespace Assets::Scripts::Config {

class ConfigManager : public engine::Singleton<ConfigManager> {
public:
    static constexpr const char* kResourcePath = "Data/User";

    // Loads "Data/User"; false (with a log line) when the resource is missing or broken,
    // which stops start-up.
    engine::Task<bool> Init();
    engine::Task<bool> LoadUserConfig();

    // The loaded record (every value 0 before loading).
    const Config::UserConfig& UserConfig() const { return userConfig; }
    Config::UserConfig& UserConfig() { return userConfig; }
    bool IsLoaded() const { return loaded_; }

    // Builds a record from the text of "Data/User"; false and a message naming the
    // section and key when it cannot.
    static bool Parse(std::string_view text, Config::UserConfig& out, std::string& error);

    Config::UserConfig userConfig;

private:
    bool loaded_ = false;
};

}  // namespace Assets::Scripts::Config

// Start-up and most callers name the manager without its namespace.
using Assets::Scripts::Config::ConfigManager;
