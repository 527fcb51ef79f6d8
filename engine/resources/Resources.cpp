/*
 * Finds text resources below a root directory, with a table of in-memory overrides consulted
 * before the disk. LoadText and List both check the path before touching either. LoadText probes
 * the exact file and then the known extensions, while List walks a folder and merges in the
 * matching overrides. The root is worked out anew on each call, so a change applies from the next
 * load.
 */
#include "engine/resources/Resources.h"

#include "engine/platform/FileText.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#ifndef MARLUNE_ASSET_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define MARLUNE_ASSET_DIR "assets"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ResourcesState {
    std::optional<std::string> root;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> overrides;
};

ResourcesState& S() {
    static ResourcesState state;
    return state;
}

// The largest resource file read: the biggest shipped table is a few hundred kilobytes.
constexpr std::size_t kMaxResourceBytes = 64 * 1024 * 1024;

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ec;
    // An absent file is passed over quietly because LoadText probes several names; a file that
    // exists but cannot be read is logged.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::string error;
    auto text = FileText::Read(file.string(), kMaxResourceBytes, error);
    if (!text) Log::Error("Resource file ", file.string(), ": ", error);
    return text;
}

// "a/b.csv" -> "a/b": the resource path of a file below the root.
std::string WithoutExtension(const std::string& relative) {
    size_t slash = relative.rfind('/');
    size_t dot = relative.rfind('.');
    // A dot counts only within the last segment and not as its first character: "a.b/c" and
    // "a/.hidden" come back whole, while "a/b.tar.gz" becomes "a/b.tar".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
        dot == (slash == std::string::npos ? 0 : slash + 1)) {
        return relative;
    }
    return relative.substr(0, dot);
}

}  // namespace

void Resources::SetRoot(const std::string& dir) { S().root = dir; }

std::string Resources::Root() {
    if (S().root) return *S().root;
    // A variable set to empty text counts as unset.
    if (const char* env = std::getenv("MARLUNE_ASSETS"); env && *env) return env;
    return MARLUNE_ASSET_DIR;
}

const std::vector<std::string>& Resources::Extensions() {
    static const std::vector<std::string> extensions{".csv", ".json", ".txt", ".bytes"};
    return extensions;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.find("..") != std::string_view::npos) return false;
    if (path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    if (!path.empty() && path.front() == '/') return false;
    // The cast keeps isalpha defined for bytes above 127, which are negative where char is signed.
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) return false;
    return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // IsSafePath accepts the empty path, which List needs for the whole root, so it is refused
    // separately here.
    if (!IsSafePath(path) || path.empty()) {
        Log::Error("Resources: refused resource path '", path, "'");
        return std::nullopt;
    }
    // Overrides match the path exactly as given; no extensions are tried against the table.
    if (auto it = S().overrides.find(path); it != S().overrides.end()) return it->second;
    const fs::path base = fs::path(Root()) / fs::path(std::string(path));
    if (auto text = ReadFile(base)) return text;
    for (const std::string& ext : Extensions()) {
        fs::path candidate = base;
        // Appends and does not replace: "data.v2" becomes "data.v2.csv", not "data.csv".
        candidate += ext;
        if (auto text = ReadFile(candidate)) return text;
    }
    Log::Error("Resources: missing resource '", path, "'");
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> found;
    if (!IsSafePath(folder)) {
        Log::Error("Resources: refused resource folder '", folder, "'");
        return found;
    }
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    const fs::path root(Root());
    const fs::path dir = prefix.empty() ? root : root / prefix;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) {
        // The error_code forms end the walk on an iteration error without throwing, and the paths
        // found so far are kept.
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            found.push_back(WithoutExtension(fs::relative(it->path(), root, ec).generic_string()));
        }
    }
    // With the slash included, "csv" matches "csv/A" but not "csvOld/A"; an empty prefix matches
    // every override.
    const std::string overridePrefix = prefix.empty() ? "" : prefix + "/";
    for (const auto& [path, text] : S().overrides) {
        if (path.compare(0, overridePrefix.size(), overridePrefix) == 0) found.push_back(path);
    }
    // unique drops only neighbouring repeats, so the sort must come first. Repeats arise when an
    // override shares a file's path or two files differ only in extension.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void Resources::SetOverride(const std::string& path, const std::string& text) { S().overrides[path] = text; }

void Resources::ClearOverrides() { S().overrides.clear(); }

}  // namespace engine
