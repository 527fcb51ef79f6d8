// One row of the leaderboard's list (template "UIPrefab/LeaderBoard/Ranking_1"): under
// "Content", the variant "Self" (the player's own row) or "Other", each with a medal
// "Medal" for ranks 1 to 3, the rank "RankHolder/Rank" from rank 4 on, a portrait
// "Head", a name "Name" and a score "Score". A blank row (the list's end margin) shows
// nothing. The row slides and fades in when the list comes in (InScene).
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Assets::Scripts::LeaderBoard {

class RankingItem : public engine::CloneableComponent<RankingItem> {
public:
    static constexpr const char* kTemplate = "UIPrefab/LeaderBoard/Ranking_1";
    static constexpr float kInSeconds = 0.25f, kInOffset = 240;

    struct Variant {
        engine::WeakRef<engine::GameObject> obj, rankTxtObj;
        engine::WeakRef<engine::Image> titleImg, headIconImg;
        engine::WeakRef<engine::Text> rankTxt, nameTxt, scoreTxt;
    };
    engine::WeakRef<engine::GameObject> content;
    Variant selfObj, otherObj;

    // Finds the parts (once).
    void Bind();
    void RefreshData(int rank, bool isSelf, const std::string& headIcon, const std::string& name,
                     const std::string& score);
    // A blank row: its content hidden.
    void RefreshData(bool hide);
    // Slides the row in from the side while it fades in.
    void InScene();
    // The variant shown now (self or other), for tests and the state report.
    bool ShowsSelf() const;

private:
    bool bound_ = false;
};

}  // namespace Assets::Scripts::LeaderBoard
