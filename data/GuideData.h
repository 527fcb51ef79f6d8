// The saved tutorial progress (key "GuideData"): one state per lesson.
#pragma once

#include "data/RecordField.h"

namespace Assets::Scripts::Guide::Data {

// Tracks each tutorial lesson as one of three states and exposes the set as a list of named
// fields. A default record has all lessons at LOCK, the zero value.
enum class GuideState { LOCK = 0, START = 1, FINISHED = 2 };

class GuideData {
public:
    GuideState howToPlay = GuideState::LOCK;
    GuideState unlockFish = GuideState::LOCK;
    GuideState firstFishFree = GuideState::LOCK;
    GuideState hintPropUse = GuideState::LOCK;
    GuideState undoPropUse = GuideState::LOCK;
    GuideState feedFish = GuideState::LOCK;
    GuideState leaderBoard = GuideState::LOCK;
    GuideState checkScene = GuideState::LOCK;
    GuideState popFishtankHelperUI = GuideState::LOCK;

    // Pairs saved names with member pointers, not values, so the same list can be applied to any
    // GuideData object. A new lesson needs an entry here as well as a member. Changing a quoted
    // name changes the field's saved name, even if the member stays the same.
    static constexpr auto Fields() {
        using G = GuideData;
        return std::tuple{MakeField("howToPlay", &G::howToPlay),         MakeField("unlockFish", &G::unlockFish),
                          MakeField("firstFishFree", &G::firstFishFree), MakeField("hintPropUse", &G::hintPropUse),
                          MakeField("undoPropUse", &G::undoPropUse),     MakeField("feedFish", &G::feedFish),
                          MakeField("leaderBoard", &G::leaderBoard),     MakeField("checkScene", &G::checkScene),
                          MakeField("popFishtankHelperUI", &G::popFishtankHelperUI)};
    }
    // Compares all members, whether or not Fields lists them.
    bool operator==(const GuideData&) const = default;
};

}  // namespace Assets::Scripts::Guide::Data
