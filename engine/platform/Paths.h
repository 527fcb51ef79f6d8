// Where the application keeps its saved state, and who it is: the data folder (XDG
// data home, overridable by the --data-dir flag), the app id and version. The
// application names itself at start-up (SetApplication); the engine knows no name.
#pragma once

#include <string>

namespace engine {

class Paths {
public:
    // Who the running application is: `folderName` is its folder under the data
    // home. Empty texts go back to the engine's placeholders.
    static void SetApplication(const std::string& folderName, const std::string& appId, const std::string& version);
    // $XDG_DATA_HOME/<folder name> (default ~/.local/share/<folder name>), or the
    // folder set by SetDataFolder; created when missing.
    static std::string DataFolder();
    // Overrides the data folder; an empty text goes back to the default.
    static void SetDataFolder(const std::string& dir);
    static std::string AppVersion();
    static std::string AppId();
};

}  // namespace engine
