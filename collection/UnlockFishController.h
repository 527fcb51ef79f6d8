// The home cage: the next fish to be freed sits in a small cage in the lower right of the
// tank. The cage loads the caged fish's model, brings a new cage in after each rescue,
// hides itself when no fish is left, and plays the rescue: the fish grows restless, the
// cage opens, the net fades, the fish swims out along its path and says thank you, and
// its model is handed to the tank, where it swims at once as a live fish.
#pragma once

#include <string>
#include <vector>

#include "collection/AnimController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class ClipPlayer;
class SpriteRenderer;
}  // namespace engine
class ChatItem;

class UnlockFishController : public engine::Component {
public:
    enum class FishState { NONE = 0, Imprison = 1, Save = 2 };

    // Makes the cage in the tank (once per scene) and returns it.
    static UnlockFishController* CreateInScene();
    static UnlockFishController* Current();

    // The thank-you lines, in the order the rescues use them.
    static const std::vector<std::string>& SpeakList();

    float pathTweenTime = 3;
    float animMoveSpeed = 0.1f;
    FishState fishState = FishState::NONE;
    bool mIsShow = false;
    bool saved = false;
    int fishSayThanksWhenSaveIndex = 0;
    int fishSayThanksWhenSaveSpeakIndex = 0;
    // The line the fish said last (empty before the first rescue).
    std::string mContent;

    // Set-up on "InitUnlockFish": places the cage and lays the overlay's button over it.
    void Init(engine::Transform* btnTrans);
    // Shows the caged fish (with the entry animation after a rescue); nothing while no
    // fish is caged, and hidden (logged) when the fish has no model.
    void Show(bool doInAnim);
    void DoReset();
    void Hide();
    void ResetFishAnim(bool force);
    // "UseKey": the fish swims fast in its cage while the key bar animates.
    void UseKey();
    // "UnlockFish": the rescue sequence.
    void OpenCage();
    // A tap on the cage: the fish bangs on the net.
    void FishHitCage();
    // Answers the stand-by timer: is the caged fish busy?
    void CheckFishDoingAnim();
    void ShowSpeakFrame(const std::string& str);
    // The emoji bubble over the caged fish: emoji 1 to 8 (1 sad, 2 crying, 3 pleading,
    // 4 happy, 5 in love, 6 cheering, 7 asking for a key, 8 shouting for help). It hides
    // itself after a moment and then sends "FishSpeakOver"; an id out of range shows
    // nothing (logged).
    void ShowMemeFrame(int memeID);
    // The emoji on show (0 for none).
    int ShownMeme() const;
    // A new key: once the first-fish lesson is done, the fish cheers after the next
    // pop-up with a chance that steps down 100, 80, 50, then 30 percent (saved).
    void RandomShowFishMemeWhenGetKey();
    void RandomMemeFrameWhenGetKey();

    // Reactions during a deal: a combo, the won deal's auto-play, a long pause. Each runs
    // a group of the data's lists; an empty list, a missing win group or a win group of
    // effects only leave the fish as it is (the last one plays its effects, no loop).
    void RandomFishAnimWhenCombo();
    void RandomFishAnimWhenGameWin();
    void RandomFishAnimWhenLongTimeNoOperate();
    void ResetLongTimeNoOperateFlag();
    void SetReactions(CagedFishReactions reactions) { reactions_ = std::move(reactions); }
    const CagedFishReactions& Reactions() const { return reactions_; }
    // Set while the game screen is away: the happy loop after a win stops.
    bool stopWinInternalAnim = false;
    int happyCycles = 0;  // cycles of the happy loop since the last win
    // The clip the caged fish plays now (−1 for none).
    int PlayingClip() const;

    engine::GameObject* FishModel() const { return mFishPrefab.Get(); }
    engine::Transform* FishRoot() const { return mFishPosRoot.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static engine::Routine Rescue(engine::WeakRef<UnlockFishController> cage);
    static engine::Routine StepLater(engine::WeakRef<UnlockFishController> cage, int run, AnimControllerItem item);
    static engine::Routine HappyLoop(engine::WeakRef<UnlockFishController> cage, int run, float after, int num);
    static engine::Routine ReturnToRest(engine::WeakRef<UnlockFishController> cage, int token, float length);
    void RunGroup(const AnimController& group);
    void PlayClipThenRest(int clip);
    void SpinNet();
    bool IsNewModel() const;
    CagedFishReactions reactions_;
    int reactionRun_ = 0;
    int clipToken_ = 0;  // the clip a return to rest belongs to  // a reset drops the steps of groups started before it
    bool idleSubscribed_ = false;
    bool cheerArmed_ = false;
    engine::WeakRef<ChatItem> mMemeFrame;
    int shownMeme_ = 0;
    void HideMemeFrame();
    void Build();
    std::vector<engine::Vector3> InitPath() const;
    void SetNetAlpha(float alpha);
    void HandOver();
    // The rescue without a cage on show (no model, or hidden): the freed fish swims in.
    void FreeWithoutCage();
    engine::ClipPlayer* Clips() const;

    engine::WeakRef<engine::Transform> mFishPosRoot, mFishPos, mNet, mBtnTrans;
    engine::WeakRef<engine::GameObject> mFishPrefab;
    engine::WeakRef<engine::SpriteRenderer> mBack, mFront, mNetSprite, mShadow;
    engine::Vector3 mFishRootInitPos{};
    engine::Vector3 mInitTrans{};
    bool inited_ = false;
    bool speaking_ = false;
    int rescueRun_ = 0;
};
