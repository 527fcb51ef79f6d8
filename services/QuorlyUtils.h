// The SDK's own utilities: its log line "[QuorlySDK]:{0}", integer reading, the MD5 text
// of a string, whole-file writing, Unix time stamps from the calendar clock and the list
// of installed packages (which only the Android layer can fill: empty here).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QuorlySDK {

class QuorlyUtils {
public:
    static inline std::vector<std::string> allInstalledPackages;

    static void Log(std::string_view log);
    // A decimal integer with optional sign and surrounding blanks; `defVal` otherwise
    // (empty, not an integer, out of the 32-bit range).
    static int ParserInt(std::string_view text, int defVal);
    // 32 lower-case hexadecimal digits of the MD5 of the UTF-8 bytes.
    static std::string Md5Sum(std::string_view strToEncrypt);
    // Creates the folder part of `filePath` (before its last "/") when missing and writes
    // `content` as the whole file through a temporary file renamed into place, so a reader
    // never sees half a file. False (logged) when the file cannot be written.
    static bool CreateFile(const std::string& filePath, std::string_view content);
    // Whole seconds since 1970-01-01 00:00:00 of the universal time, or of the local
    // wall-clock time read as if it were universal.
    static std::int32_t GetTimeStamp(bool isUtc);
    static std::vector<std::string>& GetAllPackages();
    static bool IsPackageInstalled(const std::string& packageName);
};

}  // namespace QuorlySDK
