/*
 * Swaps the whole tank when the player's current tank id changes. LoadScene settles which tank to
 * show, returns early if it is already up, then replaces the effect and the picture, destroys the
 * old fish and decorations, and lets LoadArchitecture start the new ones. Init looks up the planes
 * before the first load, because the picture and the caustics height are applied through those
 * references. Spawning is not awaited, so LoadScene may finish before the tank is full.
 */
#include "aquarium/LoadSceneTexture.h"

#include <vector>

#include "aquarium/ArchitectureBase.h"
#include "aquarium/FishBase.h"
#include "aquarium/TankSpawner.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceLoader.h"

LoadSceneTexture::~LoadSceneTexture() {
    // The listener captures `this`, so it must be gone before the object is; the instance check
    // covers a shutdown in which the manager went first.
    if (mListening && ClientManager::HasInstance()) ClientManager::Instance().sceneChangeEvent.Remove(mListenId);
}

engine::Task<bool> LoadSceneTexture::Init() {
    engine::GameObject* plane = engine::GameObject::Find("BgPart/Plane");
    mBg = plane;
    // A missing plane does not stop the build: setBackground then gets a null plane, and the
    // caustics step is skipped.
    if (!plane) engine::Log::Error("LoadSceneTexture: the scene has no background plane \"BgPart/Plane\"");
    engine::Transform* caustics = plane ? plane->transform()->Find("CauticsPlane") : nullptr;
    mCauticsPlane = caustics ? caustics->gameObject() : nullptr;
    ListenForTankChange();
    co_await LoadScene();
    co_return true;
}

void LoadSceneTexture::ListenForTankChange() {
    if (mListening) return;
    mListening = true;
    mListenId = ClientManager::Instance().sceneChangeEvent.Add([this] { (void)LoadScene(); });
}

engine::Task<void> LoadSceneTexture::LoadScene() {
    ClientManager& client = ClientManager::Instance();
    const DataManager& tables = DataManager::Instance();
    int id = client.mUserData.CurSceneID;
    if (!tables.GetSceneInfo(id)) {
        const std::vector<SceneInfo> all = tables.GetSceneAllInfo();
        if (all.empty()) {
            engine::Log::Error("LoadSceneTexture: the tank table is empty; no tank is built");
            co_return;
        }
        engine::Log::Error("LoadSceneTexture: the current tank ", id, " is not in the tank table; tank ",
                           all.front().id, " is shown instead");
        id = all.front().id;
    }
    if (mSceneID == id) co_return;
    // Stored before the building starts, so a repeated change event for the same tank stops at the
    // check above.
    mSceneID = id;
    TankSpawner::LoadBgFishEffect(mSceneID);

    mBgSprite = engine::ResourceLoader<engine::Sprite>::Load("SceneTexture/scene" + std::to_string(mSceneID));
    if (setBackground) setBackground(mBg.Get(), mBgSprite);

    if (FishBase::fishDict) {
        // The pointers are copied out first, so the loop stays valid even if a fish leaves the
        // dictionary while it is destroyed.
        std::vector<FishBase*> fish;
        for (const auto& [uid, f] : *FishBase::fishDict) fish.push_back(f);
        for (FishBase* f : fish) f->OnDestroy();
    }
    if (ArchitectureBase::allList) {
        for (ArchitectureBase* a : *ArchitectureBase::allList) a->OnDestroy();
        // A fresh empty list drops the pointers to the destroyed decorations before new ones are
        // made.
        ArchitectureBase::allList.emplace();
    }
    LoadArchitecture();
}

void LoadSceneTexture::LoadArchitecture() {
    const SceneInfo* info = DataManager::Instance().GetSceneInfo(mSceneID);
    if (!info) return;
    if (engine::GameObject* caustics = mCauticsPlane.Get()) {
        engine::Vector3 p = caustics->transform()->localPosition();
        p.y = info->effectPosY;
        caustics->transform()->SetLocalPosition(p);
    }
    if (info->initArchitectureIDs) {
        for (int id : *info->initArchitectureIDs) {
            ArchitectureData record("0", id);
            record.isInit = true;
            (void)TankSpawner::CreateArchitectureByID(id, record);
        }
    }
    (void)TankSpawner::CreateArchitectureInScene();
}
