/*
 * Keeps the ad test switches in the player preferences and wipes that store on request. Load and
 * CommitData share the three keys and the 0/1 coding of the flags, so a change to one side needs
 * the other. ClearCache asks the app to quit only after the deletion has been flushed.
 */
#include "devtools/DevToolkit.h"

#ifdef MARLUNE_DEVTOOLS

#include "engine/app/Application.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {
constexpr const char* kTestAd = "testAd";
constexpr const char* kBidding = "testAdmobBidding";
constexpr const char* kDeviceHash = "testDeviceHash";
}  // namespace

DevToolkit::Switches DevToolkit::Load() {
    using engine::PlayerPrefs;
    // Exactly 1 reads as on; any other number reads as off.
    return {PlayerPrefs::GetInt(kTestAd, 0) == 1, PlayerPrefs::GetInt(kBidding, 0) == 1,
            PlayerPrefs::GetString(kDeviceHash, "")};
}

void DevToolkit::CommitData(const Switches& switches) {
    using engine::PlayerPrefs;
    {
        // The inner block ends the transaction before Save runs.
        PlayerPrefs::Transaction together;
        PlayerPrefs::SetInt(kTestAd, switches.testAd ? 1 : 0);
        PlayerPrefs::SetInt(kBidding, switches.admobBidding ? 1 : 0);
        if (!switches.deviceHash.empty()) PlayerPrefs::SetString(kDeviceHash, switches.deviceHash);
    }
    PlayerPrefs::Save();
}

bool DevToolkit::ClearCache() {
    engine::PlayerPrefs::DeleteAll();
    if (!engine::PlayerPrefs::Flush()) {
        engine::Log::Error("DevToolkit: the saved records could not be deleted now; the app stays open");
        return false;
    }
    if (auto* app = engine::Application::Current()) app->Quit();
    return true;
}

#endif
