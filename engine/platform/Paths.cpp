/*
 * Works out the data folder and the application's identity from values set at start-up, with
 * fallbacks for unset ones. The folder is worked out afresh on each call, so a changed override or
 * environment counts from the next call on.
 */
#include "engine/platform/Paths.h"

#include "engine/platform/Log.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::string& Override() {
    static std::string dir;
    return dir;
}

struct Application {
    std::string folderName, appId, version;
};

Application& App() {
    static Application app;
    return app;
}

// Placeholders for a program that has not named itself (engine tests).
std::string FolderName() { return App().folderName.empty() ? "engine-app" : App().folderName; }

std::string DefaultDataFolder() {
    std::string name = FolderName();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative data home.
    if (xdg && *xdg == '/') return std::string(xdg) + "/" + name;
    const char* home = std::getenv("HOME");
    // With HOME=/home/u and the folder name game this gives /home/u/.local/share/game. Without
    // HOME the folder is relative to the working directory.
    if (home && *home) return std::string(home) + "/.local/share/" + name;
    return name;
}

}  // namespace

std::string Paths::DataFolder() {
    std::string dir = Override().empty() ? DefaultDataFolder() : Override();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        // A failure is only logged and the path still returned, so callers must handle files that
        // cannot be opened there.
        if (ec) Log::Error("Paths: cannot create the data folder '", dir, "': ", ec.message());
    }
    return dir;
}

void Paths::SetDataFolder(const std::string& dir) { Override() = dir; }

void Paths::SetApplication(const std::string& folderName, const std::string& appId, const std::string& version) {
    App() = {folderName, appId, version};
}

std::string Paths::AppVersion() { return App().version.empty() ? "0.0.0" : App().version; }

std::string Paths::AppId() { return App().appId.empty() ? "engine.app" : App().appId; }

}  // namespace engine
