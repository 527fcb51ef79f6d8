// Where the game keeps its saved state, and who it is: the data folder (XDG data home,
// overridable by the --data-dir flag), the app id and version.
#pragma once

#include <string>

namespace engine {

class Paths {
public:
    // $XDG_DATA_HOME/marlune-solitaire (default ~/.local/share/marlune-solitaire), or the
    // folder set by SetDataFolder; created when missing.
    static std::string DataFolder();
    // Overrides the data folder; an empty text goes back to the default.
    static void SetDataFolder(const std::string& dir);
    static std::string AppVersion();
    static std::string AppId();
};

}  // namespace engine
