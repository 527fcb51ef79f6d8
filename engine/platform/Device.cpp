/*
 * Gathers facts about the machine once and serves them from one shared state, and keeps a random
 * identifier in the data folder. The facts and the identifier are filled separately, each on first
 * use. Setting the facts beforehand means the system is not read, and a reset empties both so that
 * the next call fills them again.
 */
#include "engine/platform/Device.h"

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

namespace engine {
namespace {

// A missing file and an empty first line both give an empty string, so callers treat either as no
// value.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    if (in) std::getline(in, line);
    return line;
}

DeviceInfo ReadSystem() {
    DeviceInfo info;
    long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    info.processorCount = cpus > 0 ? static_cast<int>(cpus) : 1;
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        // The product is taken in long long, since the byte count can exceed a 32-bit long:
        // 4194304 pages of 4096 bytes give 16384 MB.
        info.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
    utsname name{};
    bool haveName = uname(&name) == 0;
    info.deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // Without a product name the machine's architecture serves as the model, such as x86_64.
    if (info.deviceModel.empty()) info.deviceModel = haveName ? name.machine : "unknown";
    info.operatingSystem = haveName ? std::string(name.sysname) + " " + name.release : "Linux";
    return info;
}

struct DeviceState {
    std::optional<DeviceInfo> info;
    std::string uniqueId;
};

DeviceState& S() {
    static DeviceState state;
    return state;
}

bool IsValidId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id) {
        // The cast matters: isxdigit is undefined for a negative char, which a damaged file may
        // well hold.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string NewId() {
    std::random_device device;
    std::string id;
    // Four draws of eight zero-padded hex digits give the 32 characters IsValidId demands; a draw
    // of 255 becomes 000000ff. The ninth char of the buffer holds the terminator.
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        id += part;
    }
    return id;
}

std::string LoadOrCreateId() {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(Paths::DataFolder()) / "device-id";
    std::string id = FirstLine(file.c_str());
    if (IsValidId(id)) return id;
    if (!id.empty()) Log::Warning("Device: unreadable identifier in '", file.string(), "'; making a new one");
    id = NewId();
    // Written beside the target and renamed over it, so the file is whole or absent.
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) {
            Log::Error("Device: cannot write '", temp.string(), "'");
            // The new id is returned even when it could not be written, and the caller caches it,
            // so it stays the same until Reset or the end of the run.
            return id;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) Log::Error("Device: cannot keep the identifier in '", file.string(), "': ", ec.message());
    return id;
}

}  // namespace

// The reference points into the shared state: SetInfo changes what it shows, and Reset ends its
// life.
const DeviceInfo& Device::Info() {
    if (!S().info) S().info = ReadSystem();
    return *S().info;
}

// Replaces the whole record, processor and memory figures included; to change one field, start
// from a copy of Info().
void Device::SetInfo(const DeviceInfo& info) { S().info = info; }

void Device::Reset() { S() = DeviceState{}; }

int Device::graphicsDeviceVendorID() { return Info().graphicsDeviceVendorID; }
int Device::graphicsMemorySize() { return Info().graphicsMemorySize; }
int Device::processorCount() { return Info().processorCount; }
int Device::systemMemorySize() { return Info().systemMemorySize; }
int Device::screenWidth() { return Info().screenWidth; }
int Device::screenHeight() { return Info().screenHeight; }
float Device::dpi() { return Info().dpi; }
DeviceRect Device::safeArea() { return Info().safeArea; }
std::string Device::deviceModel() { return Info().deviceModel; }
std::string Device::operatingSystem() { return Info().operatingSystem; }

std::string Device::deviceUniqueIdentifier() {
    if (S().uniqueId.empty()) S().uniqueId = LoadOrCreateId();
    return S().uniqueId;
}

}  // namespace engine
