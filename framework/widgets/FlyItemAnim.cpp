/*
 * Animates a number in a text by queuing target values and playing them one at a time. ChangeAnim
 * adds to a running total and passes it to NumChangeAnim, which queues it; Next plays the front
 * step and calls itself on completion until the queue is empty.
 */
#include "framework/widgets/FlyItemAnim.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/records/ClientManager.h"

FlyItemAnim::FlyItemAnim(engine::GameObject* obj, ItemType itemType) : mItemType(itemType) {
    mTxt = obj ? obj->GetComponent<engine::Text>() : nullptr;
    int start = 0;
    if (ClientManager::HasInstance()) {
        const UserData& u = ClientManager::Instance().mUserData;
        if (itemType == ItemType::coin) start = static_cast<int>(std::floor(u.Coin));
        else if (itemType == ItemType::fishFood) start = u.FishFoodNum;
    }
    // While nothing is plugged into keyCount, a key counter starts at 0.
    if (itemType == ItemType::key && keyCount) start = keyCount();
    mOldScore = mCurScore = start;
    if (engine::Text* t = mTxt.Get()) t->text = std::to_string(start);
}

FlyItemAnim::~FlyItemAnim() {
    mPending.clear();
    // The completion callback uses this object directly, so a running count must not outlive it.
    if (counting()) mCurrent->Kill();
}

int FlyItemAnim::shownNumber() const {
    const engine::Text* t = mTxt.Get();
    return t ? std::atoi(t->text.c_str()) : 0;
}

void FlyItemAnim::ChangeAnim(int num, float timer) {
    mCurScore += num;
    NumChangeAnim(mCurScore, timer);
}

void FlyItemAnim::NumChangeAnim(int num, float timer) {
    newScore = num;
    mOldScore = shownNumber();
    mPending.push_back({newScore, timer});
    mOldScore = newScore;
    // A running count picks up the new step when it completes; only an idle counter has to be
    // started here.
    if (!counting()) Next();
}

void FlyItemAnim::Next() {
    if (mPending.empty()) return;
    const Step s = mPending.front();
    mPending.pop_front();
    engine::WeakRef<engine::Text> txt = mTxt;
    // The start is read when the step begins, not when it is queued. From 10, changes of 5 and 3
    // queue 15 and 18, and the second count runs from 15.
    auto value = std::make_shared<float>(static_cast<float>(shownNumber()));
    mCurrent = engine::Tween::To([value] { return *value; },
                                 [value, txt](float v) {
                                     *value = v;
                                     if (engine::Text* t = txt.Get()) t->text = std::to_string(static_cast<int>(v));
                                 },
                                 static_cast<float>(s.to), s.seconds)
                   .SetEase(engine::Ease::Linear)
                   .SetLink([txt] { return static_cast<bool>(txt); })
                   .OnComplete([this] {
                       mCurrent.reset();
                       Next();
                   });
}

// Changes the stored totals only; the text keeps its number until the next count. After
// SetText(100), ChangeAnim(5) counts to 105.
void FlyItemAnim::SetText(int num) { mOldScore = mCurScore = num; }
