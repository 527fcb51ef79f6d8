// The win celebration of the card table. When the fourth king lands, the card game's
// win check calls PlayResultAnim once: it marks the win due for booking, switches the
// scene to the result state, sends the fish away, orders the 52 cards (foundations
// from right to left, each from ace to king, drawn in that order) and starts the
// celebration entity, whose timeline flies the cards along a designed path. The
// manager moves the flying cards every frame while the flights run.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Component.h"
#include "screens/SolitaireResultAnimBase.h"

namespace SolitaireMarlune {
class CardBase;
class Card;
}  // namespace SolitaireMarlune

class ResultAnimManager : public engine::Component {
public:
    // The one manager of the run, on an object of its own made on first use.
    static ResultAnimManager& Instance();
    static bool HasInstance() { return static_cast<bool>(instance_); }

    SolitaireResultAnimBase::CardMap mCardDict;  // rank + suit * 13 -> card, in celebration order
    engine::WeakRef<engine::Transform> mCardsTrans;
    float flyToPosTimer = 0.2f;
    float flyToPosGapTimer = 0.075f;
    float rotateTimer = 1;
    float cardFadeTimer = 0.4f;
    float cardFadeGapTimer = 0.03f;
    bool mIsResultAnimPlay = false;
    int preID = 0;
    bool mIsStartAnim = false;
    SolitaireResultAnimBase::CardList cards;
    static constexpr int sortArr[4] = {0, 2, 3, 1};

    SolitaireResultAnimBase::CardMap& CardDict() { return mCardDict; }
    engine::Transform* CardsTrans() const { return mCardsTrans.Get(); }
    bool isResultAnimPlay() const { return mIsResultAnimPlay; }

    // Remembers the game screen's card container (the card game calls it when it starts).
    void Init();
    void PlayResultAnim();
    void SetCardAnimStart(bool isStart, const SolitaireResultAnimBase::CardList* newCards);
    // Orders the deck for the celebration (see the header comment).
    static void SortList(std::vector<SolitaireMarlune::CardBase*>& deck);

    // The running celebration's entity (null before the first one).
    SolitaireResultAnimBase* Current() const { return mCurrent.get(); }

    // Ends the background part of the celebration: the timeline stops, the flights and
    // the fades are dropped, the cards keep still.
    void StopCelebration();

    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::WeakRef<ResultAnimManager> instance_;
    std::unique_ptr<SolitaireResultAnimBase> mCurrent;
};
