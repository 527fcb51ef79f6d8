// ClientManager's operations on the player's fish, decorations and tanks.
#include <algorithm>

#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "data/records/SaveDataDefine.h"
#include "engine/platform/Log.h"
#include "framework/helpers/HelperTime.h"

namespace {

// The time stamp in seconds as text; when a record already holds it (two gained in one
// second), the next free second.
template <typename Dict, typename Suffix>
std::string FreeUid(const Dict& a, const Dict& b, Suffix suffix) {
    // Both dictionaries are searched because set-aside records are written back into the same
    // saved record, so a uid reused from either would make two entries share a key. With no
    // suffix, if "1700000000" is taken, the loop tries "1700000001" next and goes on until neither
    // dictionary holds the text.
    for (std::int64_t t = Helper::GetTimeStamp();; ++t) {
        std::string uid = std::to_string(t) + suffix;
        if (!a.Contains(uid) && !b.Contains(uid)) return uid;
    }
}

}  // namespace

void ClientManager::AddFishData(FishData fishData) {
    // The scene given by the caller is overwritten: the fish lands in the scene the player is in
    // now.
    fishData.sceneID = mUserData.CurSceneID;
    // The key is copied out first, because the record that holds it is moved from in the same call
    // that needs the key.
    const std::string uid = fishData.uid;
    mFishDataDict.Set(uid, std::move(fishData));
    SaveFishData();
}

engine::Task<void> ClientManager::AddFish(int id) {
    const std::string uid = FreeUid(mFishDataDict, mUnknownFishData, "");
    FishData fish(uid, id, uid);
    fish.hunger = 0;
    fish.love = 0;
    fish.sceneID = mUserData.CurSceneID;
    mFishDataDict.Set(uid, fish);
    // The fish is recorded and saved before anything is shown, so it is owned even if the game
    // ends while the scene object is still being created.
    SaveFishData();
    fishBuyEvent.Raise(id);
    // The hook gets the local copy, which lives as long as this coroutine, and not a pointer into
    // the dictionary, which may change during the wait. OnFishBought follows only once the
    // creation has finished.
    if (aquariumHooks.CreateFishByID) co_await aquariumHooks.CreateFishByID(id, fish, true, nullptr);
    if (aquariumHooks.OnFishBought) aquariumHooks.OnFishBought(uid);
}

engine::Task<void> ClientManager::FishBackScene(const std::string& uid, int sceneID) {
    FishData* fish = mFishDataDict.Find(uid);
    // Set-aside fish are not in this dictionary, so their uids end here too, with nothing changed
    // or saved.
    if (!fish) {
        engine::Log::Error("ClientManager: FishBackScene: no saved fish \"", uid, "\"");
        co_return;
    }
    fish->sceneID = sceneID;
    SaveFishData();
    // Copied for the same reason as in AddFish: the pointer into the dictionary must not be used
    // across the wait. The uid reference, too, is read only before it.
    const FishData copy = *fish;
    if (aquariumHooks.CreateFishByID) co_await aquariumHooks.CreateFishByID(copy.id, copy, false, nullptr);
}

void ClientManager::RemoveFish(const std::string& uid) {
    const FishData* fish = mFishDataDict.Find(uid);
    if (!fish) return;
    // Raised while the fish is still in the dictionary, because its id is read through the pointer
    // that Remove makes invalid. The feed button is refreshed last, when the fish is gone and the
    // record written.
    fishSellEvent.Raise(fish->id);
    mFishDataDict.Remove(uid);
    SaveFishData();
    if (aquariumHooks.RefreshFeedButton) aquariumHooks.RefreshFeedButton();
}

void ClientManager::CreateFishByID(int id, const FishData& fishData, void* obj) {
    if (aquariumHooks.CreateFishByID) (void)aquariumHooks.CreateFishByID(id, fishData, false, obj);  // not awaited
}

engine::Task<void> ClientManager::AddArchitecture(int id, bool isAutoPlayAnim) {
    // A decoration is held at most once per id, so a second request for the same id ends here
    // without a write or an animation.
    for (const auto& [uid, a] : mArchitectureDataDict)
        if (a.id == id) co_return;
    const ArchitectureInfo* info = DataManager::Instance().GetArchitectureInfo(id);
    if (!info) {
        engine::Log::Error("ClientManager: AddArchitecture: decoration ", id, " is not in the decoration table");
        co_return;
    }
    const std::string uid = FreeUid(mArchitectureDataDict, mUnknownArchitectureData, "");
    ArchitectureData a(uid, id);
    a.isScene = -1;
    a.scale = 1;
    a.rotate = 0;
    a.isInit = false;
    // The scene comes from the table and not from the player's current scene, so a decoration can
    // be gained for a scene that is not on show.
    a.sceneID = info->sceneID;
    mArchitectureDataDict.Set(uid, a);
    SaveArchitectureData();
    // For another scene, or without the animation, the decoration is only recorded.
    if (a.sceneID == mUserData.CurSceneID && isAutoPlayAnim && aquariumHooks.CreateArchitectureByID)
        co_await aquariumHooks.CreateArchitectureByID(id, a);
}

void ClientManager::AddArchitectureByID(int id) {
    for (const auto& [uid, a] : mArchitectureDataDict)
        if (a.id == id) return;
    const ArchitectureInfo* info = DataManager::Instance().GetArchitectureInfo(id);
    if (!info) {
        engine::Log::Error("ClientManager: AddArchitectureByID: decoration ", id, " is not in the decoration table");
        return;
    }
    // Unlike AddArchitecture, this adds the id to the time stamp and calls no hook. Ids 3 and 4
    // gained at second 1700000000 get "17000000003" and "17000000004", so decorations added in one
    // go keep the same second.
    const std::string uid = FreeUid(mArchitectureDataDict, mUnknownArchitectureData, std::to_string(id));
    ArchitectureData a(uid, id);
    a.isScene = -1;
    a.scale = 1;
    a.rotate = 0;
    a.isInit = false;
    a.sceneID = info->sceneID;
    mArchitectureDataDict.Set(uid, std::move(a));
    SaveArchitectureData();
}

void ClientManager::RemoveArchitecture(int id) {
    // The uid is copied and the removal waits until the loop is over, so the dictionary is not
    // changed while it is walked. Should several entries have the id, the last one goes.
    std::optional<std::string> last;
    for (const auto& [uid, a] : mArchitectureDataDict)
        if (a.id == id) last = uid;
    if (!last) return;
    mArchitectureDataDict.Remove(*last);
    SaveArchitectureData();
}

void ClientManager::AddScene(int id) {
    auto& ids = mUserData.SceneIDs;
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(id);
    // The tank's key is the scene id as text, so scene 3 has tank "3". Scene id and tank are both
    // in place before the event is raised, so listeners find them.
    AddFishTank(std::to_string(id), false, false);
    addSceneEvent.Raise();
    SaveUserData();
}

void ClientManager::AddFishTank(const std::string& id, bool isInit, bool UnlockAnimFinished) {
    // A tank already held keeps its flags; the arguments count only for a new one.
    if (mFishTankDataDict.Contains(id)) return;
    mFishTankDataDict.Set(id, FishTankData(isInit, UnlockAnimFinished));
    SaveFishTankData();
}

void ClientManager::SetScene(int id) {
    // The id is taken as given, without a look at SceneIDs. Fish gained from now on are recorded
    // in this scene.
    mUserData.CurSceneID = id;
    sceneChangeEvent.Raise();
    SaveUserData();
}

void ClientManager::SetAsideUnknownFishAndArchitecture() {
    const DataManager& tables = DataManager::Instance();
    // The uids are collected first and the entries moved afterwards, because removing one inside
    // the loop would change the dictionary being walked.
    std::vector<std::string> fishOut, decoOut;
    for (const auto& [uid, f] : mFishDataDict)
        if (!tables.GetFishInfo(f.id)) fishOut.push_back(uid);
    for (const auto& uid : fishOut) {
        engine::Log::Error("ClientManager: saved fish \"", uid, "\" has the fish id ", mFishDataDict.Find(uid)->id,
                           ", which the fish table does not have; it is skipped and stays saved");
        // The copy has to come before Remove, which destroys the entry Find points to. Nothing is
        // written here; the set-aside entries go out with the next save of the record.
        mUnknownFishData.Set(uid, *mFishDataDict.Find(uid));
        mFishDataDict.Remove(uid);
    }
    for (const auto& [uid, a] : mArchitectureDataDict)
        if (!tables.GetArchitectureInfo(a.id)) decoOut.push_back(uid);
    for (const auto& uid : decoOut) {
        engine::Log::Warning("ClientManager: saved decoration \"", uid, "\" has the decoration id ",
                             mArchitectureDataDict.Find(uid)->id,
                             ", which the decoration table does not have; it is skipped and stays saved");
        mUnknownArchitectureData.Set(uid, *mArchitectureDataDict.Find(uid));
        mArchitectureDataDict.Remove(uid);
    }
}
