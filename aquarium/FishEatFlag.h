// The eating companion of a fish. While the fish is in state `eat` and only the home
// panels are up (no deal, no pop-up, no reward flight, no tutorial holding another
// fish), it searches the pellets within 15 of the fish, chases the one it picked and
// bites it when it is closer than 0.3: each bite raises the record's hunger by one
// and its love by the configured amount, stamps the meal time and saves the fish
// records. A fish that becomes full counts one feeding for the player and half a
// second later drops a coin (or, when a gift box is due, lets a gift fall). It also
// shows the fish's hunger bar while it eats and the small hunger frame over a hungry
// fish at the front of the tank.
#pragma once

#include "engine/core/Seam.h"
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class FishBase;
class FishData;
class ViewNormal;
namespace engine {
class Image;
}

class FishEatFlag {
public:
    // What the eating asks of its neighbours on later floors (gift boxes, the home
    // overlay); plugged in by the composition root.
    struct Hooks {
        // True (and the flag cleared) when the next full fish lets a gift box fall.
        engine::Seam<bool()> takeFlyGift{"FishEatFlag.hooks.takeFlyGift"};
        // The home overlay's feed button is shown (when the home panel is made).
        engine::Seam<void()> showFeedButton{"FishEatFlag.hooks.showFeedButton"};
    };
    static Hooks hooks;

    static constexpr float kSearchRadius = 15;
    static constexpr float kBiteDistance = 0.3f;
    static constexpr float kFullBarWidth = 200;
    static constexpr const char* kHungerFrame = "Fish/Common/HungerFrame";

    FishEatFlag(engine::Transform* trans, FishBase* fishBase);
    ~FishEatFlag();
    FishEatFlag(const FishEatFlag&) = delete;
    FishEatFlag& operator=(const FishEatFlag&) = delete;

    void Update(float seconds);
    void StartEat();
    void StopEat();
    void RefreshHungerFrame(bool isForceShow = false);
    void HideHungerFrame();
    bool GetIsHungerFrameActive() const;
    void OnDestory();

    // Whether eating may run now (see the header comment).
    bool CanEat() const;
    // The width of the fill for a hunger value (200 when full), and its sprite name.
    static float BarWidth(int hunger, int maxHunger);
    static const char* BarSprite(int hunger);

    engine::WeakRef<engine::Transform> mTrans;
    engine::WeakRef<engine::Transform> mMouth;
    engine::WeakRef<engine::Transform> mBrain;
    FishBase* mFishBase = nullptr;
    engine::WeakRef<engine::GameObject> mHungerBar;
    engine::Image* mHungerSlider = nullptr;
    engine::WeakRef<engine::Transform> mHungerFrame;
    bool mIsTrigger = false;
    engine::WeakRef<engine::Transform> mTarget;
    bool isOnFeed = false;
    bool mIsStart = false;
    bool mIsEatFood = false;
    int checkIndex = 0;
    bool hideHungryFrameFlag = false;
    engine::WeakRef<ViewNormal> starView;

    // The fill's width now (the fill amount of the bar's fill image times 200).
    float HungerWidth() const;

private:
    FishData& Data() const;
    void EatTrigger();
    void Full();
    void Prize();
    void CheckEatendFishFood();
    void PlaceFrame(engine::Transform* frame) const;
    void ShowStar();
    void SetBarColor(int hunger);
    void RestartTimer(int id, float seconds, std::function<void()> fn);
    void LetGo();
    void HideFrameIfShown();
};
// Defined after the class: the seams' names are set by member initialisers of Hooks.
inline FishEatFlag::Hooks FishEatFlag::hooks;
