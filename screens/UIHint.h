// The hint frame of the card table ("Content/Center/UIHint" under the game panel):
// a frame around the card to move, shown at once for a player's hint and, for an
// automatic hint in the player's very first deal, one second late so that a new
// player's hesitation is not answered at once. Later deals show an automatic hint
// at once. Hiding cancels a show that is still waiting.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "solitaire/control/GameScreenParts.h"

class UIHint : public engine::CloneableComponent<UIHint, HintFrame> {
public:
    static constexpr float kFirstDealAutoDelay = 1.0f;

    // The frame object is active (a show that still waits does not count).
    bool IsShowing() const override;
    // A show is waiting for its delay.
    bool IsPending() const override { return pending_; }
    void SetPosition(engine::Vector3 world) override;
    // Sizes the frame to cover hinted cards of this total size (table units): the
    // template's frame fits one card with its border, and grows by the difference.
    void SetSize(float width, float height) override;
    // Shows (`s`) or hides the frame; `isAuto` marks a hint of the idle timer.
    void Show(bool s, bool isAuto) override;
    // Switches the frame's shine on or off.
    void PlayShiningAni(bool playAni);
    bool IsShining() const { return shining_; }
    bool WantsUpdate() const override { return false; }

private:
    void Activate();
    bool pending_ = false;
    bool shining_ = false;
    std::uint64_t showToken_ = 0;  // a delayed show runs only while this has not changed
    bool haveBase_ = false;
    engine::Vector2 baseSize_{};
};
