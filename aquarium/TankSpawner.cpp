/*
 * Turns saved records and table ids into fish and decorations. CreateArchitectureInScene starts a
 * tank's filling: it launches the fish creation without waiting for it, then makes the decorations
 * in turn. The two by-id functions look up the table row and pass it to FishBase or
 * ArchitectureBase; an unknown id is logged and skipped, so the remaining records are still
 * handled. Wire installs both in ClientManager's hooks and has to run before anything creates fish
 * or decorations through them.
 */
#include "aquarium/TankSpawner.h"

#include <vector>

#include "aquarium/ArchitectureBase.h"
#include "aquarium/FishBase.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/template/Template.h"
#include "framework/GameController.h"

engine::Task<void> TankSpawner::CreateArchitectureInScene() {
    // Must come before the fish creation starts, which adds one per record; a later reset would
    // wipe out fish already counted.
    GameController::Instance().mCurFishNum = 0;
    (void)CreateFishInScene();
    DataManager::Instance().AddArchitectures();
    ClientManager& client = ClientManager::Instance();
    // The loop below suspends between decorations, and the saved dictionary may change meanwhile,
    // so it walks a copy.
    std::vector<ArchitectureData> records;
    for (const auto& [uid, record] : client.mArchitectureDataDict)
        if (record.sceneID == client.mUserData.CurSceneID) records.push_back(record);
    for (const ArchitectureData& record : records) co_await CreateArchitectureByID(record.id, record);
}

// The switch flag is tested again after each frame. The records are read only after that wait, so
// a fish saved during the switch is included.
engine::Task<void> TankSpawner::CreateFishInScene() {
    while (GameController::Instance().isSwichingScene) co_await engine::Wait::EndOfFrame();
    // A copy: creating a fish may add to or change the saved dictionary.
    std::vector<FishData> records;
    for (const auto& [uid, record] : ClientManager::Instance().mFishDataDict) records.push_back(record);
    for (const FishData& record : records) {
        (void)CreateFishByID(record.id, record);
        ++GameController::Instance().mCurFishNum;
    }
}

engine::Task<void> TankSpawner::CreateFishByID(int id, const FishData& fishData, bool extParam,
                                               engine::GameObject* obj) {
    const FishInfo* info = DataManager::Instance().GetFishInfo(id);
    if (!info) {
        engine::Log::Error("Tank: saved fish \"", fishData.uid, "\" has the fish id ", id,
                           ", which the fish table does not have; no fish is made for it");
        co_return;
    }
    FishBase::CreateInstance(*info, fishData, extParam, obj);
    // The hook is optional, and it is called only after a fish was made, not for a rejected id.
    if (ClientManager::Instance().aquariumHooks.RefreshFeedButton)
        ClientManager::Instance().aquariumHooks.RefreshFeedButton();
}

engine::Task<void> TankSpawner::CreateArchitectureByID(int id, const ArchitectureData& architectureData) {
    const ArchitectureInfo* info = DataManager::Instance().GetArchitectureInfo(id);
    if (!info) {
        engine::Log::Error("Tank: decoration id ", id, " is not in the decoration table; nothing is made for it");
        co_return;
    }
    co_await ArchitectureBase::CreateInstance(*info, architectureData);
}

void TankSpawner::LoadBgFishEffect(int sceneID) {
    GameController& gc = GameController::Instance();
    const std::string path = "Effects/eff_prefab/effects_scene" + std::to_string(sceneID) + "_bgfish";
    // A tank without an effect of its own is normal: look before loading, so no error is logged.
    std::shared_ptr<const engine::Template> templ;
    if (!engine::Resources::List("Effects/eff_prefab").empty()) {
        // The whole path has to match: tank 3 looks for effects_scene3_bgfish and does not pick up
        // effects_scene30_bgfish.
        for (const std::string& p : engine::Resources::List("Effects/eff_prefab"))
            if (p == path) templ = engine::Template::Load(path);
    }
    // The previous tank's effect is the first child here. It is removed even when the new tank has
    // none, and before the new one is added.
    engine::GameObject* bg = gc.Bg_fish.Get();
    if (bg && bg->transform()->childCount() > 0)
        engine::GameObject::Destroy(bg->transform()->GetChild(0)->gameObject());
    if (templ) {
        if (engine::GameObject* fx = gc.fishEffect.Get()) fx->SetActive(false);
        if (bg) templ->Instantiate(bg->transform());
    } else if (engine::GameObject* fx = gc.fishEffect.Get()) {
        fx->SetActive(true);
    }
}

void TankSpawner::Wire() {
    ClientManager::AquariumHooks& hooks = ClientManager::Instance().aquariumHooks;
    // The hook's `parent` is untyped and the cast checks nothing, so callers must pass an
    // engine::GameObject pointer or null.
    hooks.CreateFishByID = [](int id, const FishData& data, bool isNew, void* parent) -> engine::Task<void> {
        co_await CreateFishByID(id, data, isNew, static_cast<engine::GameObject*>(parent));
    };
    hooks.CreateArchitectureByID = [](int id, const ArchitectureData& data) -> engine::Task<void> {
        co_await CreateArchitectureByID(id, data);
    };
}
