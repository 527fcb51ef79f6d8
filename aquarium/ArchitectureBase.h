// A decoration standing in the tank: a scene entity (Thing) of type architecture
// shown through its template "Fish/Architecture/" + view, standing at its table
// row's target, on the "Architecture" layer, scaled to the screen. A built-in
// decoration of a tank (made fresh at every tank build) is placed at once; a won
// decoration placed for the first time waits, hidden, until no tank switch is in
// progress, then plays its animator's "In" (the picture drops in and settles),
// saves its position and tells the fish director (newItemAppear with its
// collider mark); "NewBuildingAnimFinished" is broadcast once "In" has ended.
// allList holds every live decoration in creation order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "aquarium/ArchitectureCollider.h"
#include "aquarium/Thing.h"
#include "data/records/ArchitectureData.h"
#include "data/tables/AquariumInfo.h"
#include "engine/routine/Task.h"

class ArchitectureBase : public Thing {
public:
    static inline std::optional<std::vector<ArchitectureBase*>> allList;

    // Makes allList when there is none, makes the decoration and awaits its Init.
    static engine::Task<void> CreateInstance(const ArchitectureInfo& info, const ArchitectureData& architectureData);

    using Thing::Init;
    ThingType type() const override { return ThingType::architecture; }
    void OnDestroy() override { Thing::OnDestroy(); }
    engine::Task<bool> Init(const ArchitectureInfo& info, engine::Vector3 position,
                            const ArchitectureData& architectureData);
    // A decoration has no per-step behaviour.
    void Update(float) override {}

    const ArchitectureInfo& Info() const { return mInfo; }
    // The collider mark found on the visual (null when the template has none).
    ArchitectureCollider* Collider() const { return mArchitectureCollider.Get(); }
    // The record: for a saved decoration the player state's own, else the transient one.
    ArchitectureData& GetArchitectureData();

    // Each coordinate rounded to three decimals, halves to even (the saved form).
    static std::vector<double> RoundedPos(engine::Vector3 p);

private:
    engine::Task<void> Position();

    ArchitectureInfo mInfo;
    std::string mRecordUid;
    ArchitectureData mOwnData;
    engine::WeakRef<ArchitectureCollider> mArchitectureCollider;
};
