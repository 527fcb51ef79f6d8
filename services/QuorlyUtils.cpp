/*
 * Gives the SDK its own entry points for logging, number parsing, hashing and time, forwarding
 * them to the engine log and the game's Utils. File writing and the installed-package list are
 * handled here; that list is the only state, shared by the two package methods.
 */
#include "services/QuorlyUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/platform/Log.h"
#include "framework/helpers/Utils.h"

namespace QuorlySDK {

namespace fs = std::filesystem;

void QuorlyUtils::Log(std::string_view log) { engine::Log::Info("[QuorlySDK]:", log); }

int QuorlyUtils::ParserInt(std::string_view text, int defVal) { return QuorlyGame::Utils::ParserInt(text, defVal); }

std::string QuorlyUtils::Md5Sum(std::string_view strToEncrypt) { return QuorlyGame::Utils::Md5Sum(strToEncrypt); }

bool QuorlyUtils::CreateFile(const std::string& filePath, std::string_view content) {
    const std::size_t slash = filePath.rfind('/');
    std::error_code ec;
    // "a/b/c.txt" creates "a/b"; a bare name or a file directly under "/" needs no folder.
    if (slash != std::string::npos && slash > 0) {
        fs::create_directories(filePath.substr(0, slash), ec);
        if (ec) {
            Log("cannot create the folder of " + filePath + ": " + ec.message());
            return false;
        }
    }
    // The temporary file sits beside the target, so the rename normally stays within one file
    // system.
    const std::string temp = filePath + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Flushing brings a write error to light while the old target is still untouched.
        if (!out.flush()) {
            Log("cannot write " + temp);
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    // The block above has closed the stream by now; Windows can refuse to rename a file that is
    // still open.
    fs::rename(temp, filePath, ec);
    if (ec) {
        Log("cannot replace " + filePath + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::int32_t QuorlyUtils::GetTimeStamp(bool isUtc) { return QuorlyGame::Utils::GetTimeStamp(isUtc); }

// Returns the shared list itself, so names a caller adds are seen by IsPackageInstalled until the
// next call here empties it.
std::vector<std::string>& QuorlyUtils::GetAllPackages() {
    // Only the Android layer can list installed applications; the desktop has none.
    allInstalledPackages.clear();
    return allInstalledPackages;
}

bool QuorlyUtils::IsPackageInstalled(const std::string& packageName) {
    return std::find(allInstalledPackages.begin(), allInstalledPackages.end(), packageName) !=
           allInstalledPackages.end();
}

}  // namespace QuorlySDK
