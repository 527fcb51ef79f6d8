// One row of the tank list: a tank shown locked (feed progress over the previous tank's
// threshold, with stars on the first locked row), unlocked or selected (the current
// tank), with its five decoration slots. The first refresh after the feed threshold was
// reached adds the tank to the owned tanks. A tap on an unlocked row switches to it; a
// tap on a locked row or slot explains how to unlock it in a tip bubble.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/tables/AquariumInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

class FishtankUI;

// A progress star: it starts to fill at `startLightTimes` feeds and is full after `sumTimes` more.
struct FishtankItemStar {
    int startLightTimes = 0;
    int sumTimes = 0;
    float sectionStart = -47, minStarRate = 0.1f, maxStarRate = 0.85f;
    engine::WeakRef<engine::Image> starImg;
    engine::WeakRef<engine::Transform> starSection;

    void SetInfo(int start, int sum) {
        startLightTimes = start;
        sumTimes = sum;
    }
    // The fill for `progress` feeds: below 0 hides the star; 1 is full.
    float Fill(int progress) const;
    void RefreshProgress(int progress);
};

class FishTankItem {
public:
    enum State { unlock = 0, locking = 1, selected = 2 };

    FishTankItem(engine::Transform* trans, const SceneInfo& info, std::function<void()> action, FishtankUI* panel,
                 int needTimes);

    // The stars' spans for `needTimes` feeds over `count` stars: equal shares, the rest on the last.
    static std::vector<std::pair<int, int>> StarSpans(int needTimes, int count);
    // The tip of a locked row: the feeds still needed, or the previous tank first.
    static std::string LockedTip(bool previousLocked, int feedsLeft);
    // The tank's name for its name key.
    static std::string TankName(const std::string& key);

    void RefreshItem();
    void SetState(State state);
    void OnBtnClick();
    void OnSlotClick(int slot);
    void PlayInAnim();

    engine::Transform* Trans() const { return mTrans.Get(); }
    State state() const { return mState; }
    const SceneInfo& info() const { return info_; }
    int needTimes = 0;
    std::vector<FishtankItemStar> fishtankItemStars;

private:
    void InitStars();
    void ShowTip(const std::string& text, engine::Transform* at);
    engine::WeakRef<engine::Transform> mTrans;
    SceneInfo info_;
    std::function<void()> mAction;
    FishtankUI* fishtankUI = nullptr;
    State mState = locking;
    engine::WeakRef<engine::GameObject> lockPart, unLockPart, tick, normalTrans, selectedTrans, newFishtankTip,
        starsParent;
    engine::WeakRef<engine::Transform> lockFishTankImg;
    engine::WeakRef<engine::Image> feedProgressFill;
    engine::WeakRef<engine::Text> feedProgressNum;
    std::vector<engine::WeakRef<engine::GameObject>> mbuildLockGos, mbuildIconGos;
};
