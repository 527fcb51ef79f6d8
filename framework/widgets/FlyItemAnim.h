// The counting number of a counter text (coins, fish food, keys): each change
// counts up or down from the number shown to the new one over the given time,
// one change after another.
#pragma once

#include "engine/core/Seam.h"
#include <deque>
#include <functional>
#include <optional>

#include "data/ItemType.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

class FlyItemAnim {
public:
    // The key count comes from the fish collection, which plugs itself in here.
    static inline engine::Seam<int()> keyCount{"FlyItemAnim.keyCount"};

    FlyItemAnim(engine::GameObject* obj, ItemType itemType);
    ~FlyItemAnim();

    void ChangeAnim(int num, float timer);
    void NumChangeAnim(int num, float timer);
    void SetText(int num);
    int shownNumber() const;
    bool counting() const { return mCurrent && mCurrent->IsActive(); }

    engine::WeakRef<engine::Text> mTxt;
    int mOldScore = 0;
    int mCurScore = 0;
    int newScore = 0;
    ItemType mItemType;

private:
    struct Step {
        int to;
        float seconds;
    };
    void Next();
    std::deque<Step> mPending;
    std::optional<engine::Tween> mCurrent;
};
