// The saved tutorial progress (key "GuideData"): one state per lesson.
#pragma once

#include "data/codec/RecordField.h"

namespace Assets::Scripts::Guide::Data {

// Keeps one state per lesson, each starting at LOCK, and lists them by name for the record codec.
// The numbers of GuideState matter beyond this code's names: they are the stored range, repeated
// as 0 to 2 in each entry of Fields(), so a state numbered 3 needs a wider bound in those entries
// too.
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

    // A new lesson needs both a member and an entry here. With the member alone, operator== would
    // compare it but the tuple would not carry it.
    static constexpr auto Fields() {
        using G = GuideData;
        return std::tuple{MakeField("howToPlay", &G::howToPlay, 0, 2),
                          MakeField("unlockFish", &G::unlockFish, 0, 2),
                          MakeField("firstFishFree", &G::firstFishFree, 0, 2),
                          MakeField("hintPropUse", &G::hintPropUse, 0, 2),
                          MakeField("undoPropUse", &G::undoPropUse, 0, 2),
                          MakeField("feedFish", &G::feedFish, 0, 2),
                          MakeField("leaderBoard", &G::leaderBoard, 0, 2),
                          MakeField("checkScene", &G::checkScene, 0, 2),
                          MakeField("popFishtankHelperUI", &G::popFishtankHelperUI, 0, 2)};
    }
    bool operator==(const GuideData&) const = default;
};

}  // namespace Assets::Scripts::Guide::Data
