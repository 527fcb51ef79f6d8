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

std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative data home.
    if (xdg && *xdg == '/') return std::string(xdg) + "/marlune-solitaire";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/marlune-solitaire";
    return "marlune-solitaire";
}

}  // namespace

std::string Paths::DataFolder() {
    std::string dir = Override().empty() ? DefaultDataFolder() : Override();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) Log::Error("Paths: cannot create the data folder '", dir, "': ", ec.message());
    }
    return dir;
}

void Paths::SetDataFolder(const std::string& dir) { Override() = dir; }

std::string Paths::AppVersion() { return "0.1.0"; }

std::string Paths::AppId() { return "com.marlune.solitaire"; }

}  // namespace engine
