/*
 * Keeps the caged fish in step with the saved key record: the saved index picks a table row, the
 * row's id picks the fish, and a FishData is prepared ahead for the moment that fish is freed.
 * Unlock spends the keys, stores the prepared fish and advances the index, while the loaded row
 * stays as it is until "UnlockFishFinished" makes UpdateInfo read the next one. A curSaveID of -1
 * means no fish is caged, and the price and the unlock check both rest on it.
 */
#include "collection/UnlockFishMananger.h"

#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/helpers/Helper.h"
#include "framework/helpers/HelperTime.h"

namespace {
constexpr const char* kUnlockFishFinished = "UnlockFishFinished";
constexpr const char* kNextFishUpdateFinished = "NextFishUpdateFinished";
}  // namespace

UnlockFishMananger::~UnlockFishMananger() {
    // The listener captures this object, so it has to go before the object does.
    if (listening_) engine::Messenger::RemoveOwner(this);
}

// Before Init the pointer is null and the same record is reached through ClientManager, so the key
// methods also work that early.
UnlockFishData& UnlockFishMananger::Data() {
    return unlockFishData ? *unlockFishData : ClientManager::Instance().unlockFishData;
}
const UnlockFishData& UnlockFishMananger::Data() const {
    return unlockFishData ? *unlockFishData : ClientManager::Instance().unlockFishData;
}

void UnlockFishMananger::Init() {
    unlockFishData = &ClientManager::Instance().unlockFishData;
    UpdateFishInfo();
    // A second Init reloads the row but must not add a second listener, which would run UpdateInfo
    // twice for one rescue.
    if (!listening_) {
        listening_ = true;
        engine::Messenger::AddListener<>(
            kUnlockFishFinished, [this] { UpdateInfo(); }, this);
    }
}

void UnlockFishMananger::UpdateFishInfo() {
    const UnlockFishData& data = Data();
    unlockFishInfo = DataManager::Instance().GetUnlockFishInfo(data.saveFishIndex);
    // Without a row the old fishData stays in place, so test curSaveID before using it.
    if (!unlockFishInfo) {
        curSaveID = -1;
        return;
    }
    const std::optional<int> id = Helper::ReadInt(unlockFishInfo->id);
    if (!id || !DataManager::Instance().GetFishInfo(*id)) {
        // The table is checked at load; a row naming a fish the fish table lacks cannot be
        // freed into the tank, so no fish is caged (the keys stay).
        engine::Log::Error("UnlockFish: row ", data.saveFishIndex, " names the fish \"", unlockFishInfo->id,
                           "\", which the fish table does not have; no fish is caged");
        unlockFishInfo = nullptr;
        curSaveID = -1;
        return;
    }
    // One time stamp serves as both uid and name; Unlock keeps the two equal when it has to change
    // them.
    const std::string stamp = std::to_string(Helper::GetTimeStamp());
    fishData = FishData(stamp, *id, stamp);
    fishData.hunger = 0;
    fishData.sceneID = -1;
    fishData.love = 0;
    curSaveID = *id;
}

void UnlockFishMananger::UpdateInfo() {
    UpdateFishInfo();
    // Sent after the reload so that listeners read the new row; it also goes out when no fish is
    // left.
    engine::Messenger::Broadcast<bool>(kNextFishUpdateFinished, true);
}

void UnlockFishMananger::AddKey(int num) {
    Data().keyNum += num;
    ClientManager::Instance().SaveUnlockFishData();
}

void UnlockFishMananger::SetKey(int num) {
    Data().keyNum = num;
    ClientManager::Instance().SaveUnlockFishData();
}

int UnlockFishMananger::GetKey() const { return Data().keyNum; }

void UnlockFishMananger::AddSaveFishIndex() {
    Data().saveFishIndex += 1;
    ClientManager::Instance().SaveUnlockFishData();
}

int UnlockFishMananger::GetCurFishNeedKey() const {
    return curSaveID != -1 && unlockFishInfo ? unlockFishInfo->KeyNum : 0;
}

bool UnlockFishMananger::CanUnlock() const {
    return curSaveID != -1 && unlockFishInfo && Data().keyNum >= unlockFishInfo->KeyNum;
}

int UnlockFishMananger::GetFishActiveWhenGetKeyRate() const { return Data().activeWhenGetKeyRate; }

void UnlockFishMananger::SetFishActiveWhenGetKeyRate(int rate) {
    Data().activeWhenGetKeyRate = rate;
    ClientManager::Instance().SaveUnlockFishData();
}

bool UnlockFishMananger::Unlock() {
    if (!CanUnlock()) return false;
    ClientManager& client = ClientManager::Instance();
    // Checked before anything is spent: a uid already saved (a fish gained in the same
    // second, or a clock set back) would overwrite that fish.
    if (client.mFishDataDict.Contains(fishData.uid)) {
        // Counts up from the taken uid to the first free one: with "100" and "101" saved, a fish
        // prepared as "100" becomes "102". A uid that does not parse starts from the current time
        // instead.
        std::int64_t stamp = 0;
        const std::optional<int> parsed = Helper::ReadInt(fishData.uid);
        stamp = parsed ? *parsed : Helper::GetTimeStamp();
        std::string uid;
        do uid = std::to_string(++stamp);
        while (client.mFishDataDict.Contains(uid));
        engine::Log::Info("UnlockFish: the caged fish's uid ", fishData.uid, " is taken; it is saved as ", uid);
        fishData.uid = uid;
        fishData.name = uid;
    }
    const int need = GetCurFishNeedKey();
    engine::PlayerPrefs::Transaction commit;
    AddKey(-need);
    client.AddFishData(fishData);
    fishData.sceneID = client.mUserData.CurSceneID;
    AddSaveFishIndex();
    return true;
}
