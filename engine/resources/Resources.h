// Loading of built-in text resources by resource path ("csv/UIConfig", "Data/User"):
// a path below the resource root, written without its file extension. Paths that could
// leave the root are refused. Tests can put texts in place of files with SetOverride.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // The resource root: set here, else the MARLUNE_ASSETS environment variable, else
    // the asset folder of the build.
    static void SetRoot(const std::string& dir);
    static std::string Root();

    // The text of the resource: an override, else the exact file, else the file with
    // ".csv", ".json", ".txt" or ".bytes" appended (the first that exists). A missing or
    // refused path gives nothing and a log line naming it.
    static std::optional<std::string> LoadText(std::string_view path);

    // Whether a resource path stays below the root: no "..", no leading "/" or "\",
    // no backslash, no NUL, no drive ("C:") form.
    static bool IsSafePath(std::string_view path);

    // Resource paths (without extension, sorted, each once) of every file below the
    // folder, overrides included; "" lists the whole root.
    static std::vector<std::string> List(std::string_view folder);

    // The extensions LoadText tries after the exact path, in order.
    static const std::vector<std::string>& Extensions();

    static void SetOverride(const std::string& path, const std::string& text);
    static void ClearOverrides();
};

}  // namespace engine
