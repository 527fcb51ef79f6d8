// What the game knows about the device: processor and memory figures read from the OS,
// graphics and screen figures set by the window backend (plausible desktop defaults
// until then), and a stable per-install identifier kept in the data folder.
// Everything is settable so tests can pose as any device.
#pragma once

#include <string>

namespace engine {

struct DeviceRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DeviceRect&) const = default;
};

struct DeviceInfo {
    int graphicsDeviceVendorID = 0;
    int graphicsMemorySize = 2048;  // MB
    int processorCount = 1;
    int systemMemorySize = 0;  // MB
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 96.0f;
    DeviceRect safeArea{0, 0, 1080, 1920};
    std::string deviceModel;
    std::string operatingSystem;
};

class Device {
public:
    static int graphicsDeviceVendorID();
    static int graphicsMemorySize();
    static int processorCount();
    static int systemMemorySize();
    static int screenWidth();
    static int screenHeight();
    static float dpi();
    static DeviceRect safeArea();
    static std::string deviceModel();
    static std::string operatingSystem();
    // Generated on first use and kept in the data folder ("device-id"); it identifies
    // the install, not the person, and is no secret.
    static std::string deviceUniqueIdentifier();

    static const DeviceInfo& Info();
    static void SetInfo(const DeviceInfo& info);
    // Back to the values read from the OS; the identifier is read again on next use.
    static void Reset();
};

}  // namespace engine
