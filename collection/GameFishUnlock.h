// The game screen's cage of the first deal. A player who has never won a deal meets the
// first caged fish as the table is dealt: a big cage stands in the middle of the tank,
// behind the cards, the fish bangs on the net and asks for help, then the cage shrinks
// into the lower right corner, where the home cage takes its place. When that deal is
// won, the cage comes back in its corner pose, a key flies into its lock, the cage opens
// and the fish swims out. Nothing is saved here: the fish is freed for real at home.
#pragma once

#include <string>
#include <vector>

#include "effects/MaskPostEffect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class ClipPlayer;
class SpriteRenderer;
}  // namespace engine
class ChatItem;

class GameFishUnlock : public engine::Component {
public:
    enum class Stage { Hidden, Intro, Corner, KeyFlight, Release };

    // Makes the cage in the tank (once per scene) and returns it.
    static GameFishUnlock* CreateInScene();
    static GameFishUnlock* Current();
    // The line of the fish's help bubble in the intro.
    static const std::string& HelpLine();

    float pathTweenTime = 3;
    float animMoveSpeed = 0.1f;
    // The tank camera's screen mask kept for the unlock (the scene sets it, switched off).
    engine::WeakRef<MaskPostEffect> maskPostEffect;
    bool mIsShow = false;

    // Once, when the game screen is set up: the screen's button is laid over the cage.
    void Init(engine::Transform* btnTrans);
    // A new first deal: the cage plays its intro (true). False, with nothing shown, once
    // the player has won a deal, and when the first fish has no model (logged).
    bool Show();
    // The game screen hides: the cage goes, unless its key flight is on (the flight then
    // hides the cage at the end of the release).
    void Hide();
    // The first deal is won: the cage shows again in the corner and the key flies in.
    void ShowKey();

    Stage stage() const { return stage_; }
    engine::Transform* Key() const { return mKey.Get(); }
    engine::Transform* Lock() const { return mLock.Get(); }
    engine::Transform* FishRoot() const { return mFishPosRoot.Get(); }
    engine::GameObject* FishModel() const { return mFishPrefab.Get(); }
    // Where the cage stands once small: the home cage's place.
    engine::Vector3 CornerPosition() const { return cornerPos_; }
    float CornerScale() const { return cornerScale_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Routine Intro(engine::WeakRef<GameFishUnlock> cage, int run);
    static engine::Routine KeyFlight(engine::WeakRef<GameFishUnlock> cage, int run);
    void Build();
    bool LoadFish();
    void CornerPose();
    void SetCageAlpha(float alpha);
    void ShowHelpBubble(float hideAfter);
    void HideBubble();
    void Spin();
    void HideNow();
    engine::ClipPlayer* Clips() const;

    engine::WeakRef<engine::Transform> mFishPosRoot, mFishPos, mNet, mKey, mLock, mBtnTrans;
    engine::WeakRef<engine::GameObject> mFishPrefab, mLight;
    engine::WeakRef<ChatItem> mBubble;
    engine::WeakRef<engine::SpriteRenderer> mBack, mFront, mNetSprite, mShadow;
    engine::Vector3 mFishRootInitPos{};
    engine::Vector3 centrePos_{}, cornerPos_{};
    float centreScale_ = 1, cornerScale_ = 1;
    Stage stage_ = Stage::Hidden;
    int run_ = 0;  // a new show or hide drops the steps of the routines started before it
};
