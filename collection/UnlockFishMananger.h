// The caged-fish rescue model: the saved keys and the next row of "Data/UnlockFish", the
// saved-fish record prepared for the fish in the cage, and the flags through which the
// home cage, the stand-by timer and the home overlay coordinate. It has no view.
#pragma once

#include <string>

#include "data/records/ClientManager.h"
#include "data/records/FishData.h"
#include "data/tables/DataManager.h"
#include "engine/singleton/Singleton.h"

class UnlockFishMananger : public engine::Singleton<UnlockFishMananger> {
public:
    ~UnlockFishMananger();

    UnlockFishData* unlockFishData = nullptr;  // the record ClientManager owns
    const UnlockFishInfo* unlockFishInfo = nullptr;
    FishData fishData;
    int curSaveID = -1;

    // Shared flags; written and read by the cage, the stand-by timer and the overlay.
    bool playFishInternalAnim = false;
    bool stopFishInternalAnim = false;
    bool fishIsDoingAnim = false;
    bool isNewModel = false;
    bool shouldUpdateKeyProgress = false;

    // Start-up step: takes the saved record, prepares the caged fish and listens for the
    // freed fish having settled in the tank.
    void Init();
    void UpdateFishInfo();
    // The freed fish has settled: the next row comes in ("NextFishUpdateFinished"(true)).
    void UpdateInfo();

    void AddKey(int num);
    void SetKey(int num);
    int GetKey() const;
    void AddSaveFishIndex();
    const FishData& GetFishData() const { return fishData; }
    int GetFishID() const { return curSaveID; }
    // With no fish caged there is nothing to pay for: 0 keys, and no unlock.
    int GetCurFishNeedKey() const;
    bool CanUnlock() const;
    int GetFishActiveWhenGetKeyRate() const;
    void SetFishActiveWhenGetKeyRate(int rate);

    // The unlock tap: spends the keys, saves the freed fish in the current tank and moves
    // on to the next row, all in one store commit. The prepared fish keeps its own uid
    // unless a saved fish already has it (then it takes the next free one) so that no
    // saved fish is ever overwritten. False (nothing spent) without a caged fish or
    // without enough keys.
    bool Unlock();

private:
    UnlockFishData& Data();
    const UnlockFishData& Data() const;
    bool listening_ = false;
};
