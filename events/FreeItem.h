// The free-coins tile at the head of the shop's list: the first claim is free, every
// later one needs a rewarded video, at most one claim per 4 hours. Exactly one face
// shows: the free button (never claimed), the video button (claimable) or the
// countdown (cooling down; pressing it does nothing). The amount is the day's
// free-coins amount of the settings. The state lives in the saved CommonData.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace SolitaireMarlune {

class ShopUI;

class FreeItem : public std::enable_shared_from_this<FreeItem> {
public:
    static constexpr int kCooldownHours = 4;

    // Builds the tile from "UIPrefab/Shop/FreeItem" under `parent`; false when it is missing.
    bool Create(engine::Transform* parent);
    void Show(ShopUI* shop);
    void Hide();
    void RefreshState();
    // The per-frame step: the countdown while cooling down, the video face once it ends.
    void Tick();
    void OnBtnAckClick();
    void OnBtnADClick();
    engine::GameObject* gameObject() const { return go_.Get(); }

    // A new player's free-coins lesson: the shop holds still under the black mask with
    // this tile raised above it, and half a second later a finger points at the free
    // button. It ends with the free claim, or when the shop closes (it comes back at the
    // next visit until the coins are claimed).
    static constexpr float kFingerDelay = 0.5f;
    void ShowGuide();
    void EndGuide();
    bool GuideShowing() const { return guideOn_; }

private:
    static int Amount();
    static engine::Routine ShowFinger(std::weak_ptr<FreeItem> self);
    // Grants the claim: coins, cooldown and the saved record in one store commit.
    void Grant(const char* changeType);

    engine::WeakRef<engine::GameObject> go_;
    engine::WeakRef<engine::GameObject> btnAck, btnAD, btnTime;
    engine::WeakRef<engine::Text> txtCoinNum, txtTime;
    engine::WeakRef<ShopUI> shop_;
    bool guideOn_ = false;
};

}  // namespace SolitaireMarlune
