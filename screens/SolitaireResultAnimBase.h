// The scene entity of a win celebration: it chooses which of the designed card paths
// to run, loads the path's template (a child "PathPoints" whose children are the
// points, in order) under the celebration's scene parent, and ends the celebration.
// ResultAnimHeart, its one kind, runs the timeline: the 52 cards take off one after
// another onto the path, run along it, fade out, and the game screen is told the
// celebration has finished.
//
// The entity keeps the shape of the tank's entities (a root object named after its
// uid, a visual object below it, Init / Update / OnDestroy) without deriving from
// them: the tank's entities live on a floor above the game screens.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"

class ResultAnimationInfo;

namespace SolitaireMarlune {
class CardBase;
class Card;
}  // namespace SolitaireMarlune

enum class ResultAnimThingType { behavior = 3 };

class SolitaireResultAnimBase {
public:
    // The cards by rank + suit * 13, in celebration order (a card destroyed meanwhile reads null).
    using CardMap = std::vector<std::pair<int, engine::WeakRef<SolitaireMarlune::CardBase>>>;
    using CardList = std::vector<engine::WeakRef<SolitaireMarlune::Card>>;

    SolitaireResultAnimBase();
    SolitaireResultAnimBase(const SolitaireResultAnimBase&) = delete;
    SolitaireResultAnimBase& operator=(const SolitaireResultAnimBase&) = delete;
    virtual ~SolitaireResultAnimBase();

    virtual ResultAnimThingType type() const { return ResultAnimThingType::behavior; }
    virtual void Update(float) {}
    // Removes the path template and the entity's object (once).
    virtual void OnDestroy();
    // Chooses the path and loads its template (over one frame, as a background load
    // does); `done` gets false when the row or its template is missing.
    virtual engine::Routine Init(const ResultAnimationInfo* curInfo, std::function<void(bool)> done);
    // The choice and the template load themselves (what Init does after its frame).
    bool Prepare(const ResultAnimationInfo* curInfo);
    // Ends the celebration: the result flow (interstitial, then the result screen).
    void DOComplete();

    const ResultAnimationInfo* info() const { return mInfo; }
    int uid() const { return mUID; }
    engine::GameObject* go() const { return mGO.Get(); }
    engine::GameObject* visualGo() const { return mVisualGo.Get(); }
    bool isDestroyed() const { return mIsDestroy; }
    // The id chosen for a celebration that starts with this completed-deal count
    // (1, 2 or 3 for those counts; otherwise a random one of the three other than `preID`).
    static int ChooseID(int completeDeals, int preID);

protected:
    const ResultAnimationInfo* mInfo = nullptr;
    CardMap* mCardDict = nullptr;
    engine::WeakRef<engine::Transform> CardsTrans;
    engine::WeakRef<engine::GameObject> mGO;
    engine::WeakRef<engine::GameObject> mVisualGo;
    int mUID = 0;
    bool mIsDestroy = false;
};

class ResultAnimHeart : public SolitaireResultAnimBase {
public:
    float mFlyGapTimer = 1;
    int mOneIndex = 1;
    CardList cards;
    std::shared_ptr<const std::vector<engine::Vector3>> mTargetPosArr;

    engine::Routine Init(const ResultAnimationInfo* curInfo, std::function<void(bool)> done) override;
    void OnDestroy() override;
    // The path step by animation id: 2 for ids 1 and 2, 1 for id 3.
    static int PathStep(int id) { return id == 3 ? 1 : 2; }
    // The path index card `i` takes off to (before the wrap at the path's end).
    static int StartIndex(int i, int pointCount, int step) { return i * (pointCount / 52 + 2 * step); }

private:
    engine::Routine OtherStartAnim();
    engine::Routine SkipAnimListener();
};
