// The hint frame of the card table ("Content/Center/UIHint" under the game panel):
// a frame around the card to move, shown at once for a player's hint and, for an
// automatic hint in the player's very first deal, one second late so that a new
// player's hesitation is not answered at once. Later deals show an automatic hint
// at once. Hiding cancels a show that is still waiting.
//
// In the first deal a guide bubble pictures the move: the column bubble (the moving
// card and the card it goes onto, or the empty-column text when the column is
// empty), the foundation bubble (the moving card), and the draw-a-card text. They
// are made from "UIPrefab/Prefab/Game/UIHintGuide" beside the frame: "HintGuide"
// ("Hint/Before/Img_02", "Hint/Before/Text_01", "Hint/After/Img_02",
// "Hint/After/Text_01", "Bar/arrow"), "HintGuideFoundation" ("Hint/Img/Img_02",
// "Hint/Img/Text_01", "Bar/arrow") and "HintGuideDraw" ("Bg", "Bg/Text").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "solitaire/control/GameScreenParts.h"

class UIHint : public engine::CloneableComponent<UIHint, HintFrame> {
public:
    static constexpr float kFirstDealAutoDelay = 1.0f;
    static constexpr float kProtectSeconds = 0.02f;
    static constexpr const char* kGuidePath = "UIPrefab/Prefab/Game/UIHintGuide";

    engine::WeakRef<engine::GameObject> goHintGuide, hintGuideFoundation, hintGuideDraw;
    engine::WeakRef<engine::Image> fromSuit, toSuit, fromSuitFoundation;
    engine::WeakRef<engine::Text> fromRank, toRank, fromRankFoundation, txtHintGuide;
    engine::WeakRef<engine::Transform> goHintGuideArrow, hintGuideFoundationArrow;
    engine::WeakRef<engine::RectTransform> rectTxtHintGuide, rectBgHintGuide;
    bool show = false;
    bool playAni = false;
    bool protectEffect = false;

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
    void SetHintGuideTxt(const std::vector<SolitaireMarlune::CardBase*>& cards,
                         SolitaireMarlune::CardSlot* target) override;
    // Shows or hides both guide bubbles.
    void SetHintObject(bool s);
    // Switches the frame's shine on or off; a shine is protected for 0.02 s.
    void PlayShiningAni(bool playAni);
    bool IsShining() const { return playAni; }
    bool IsProtect() const { return protectEffect; }

    // The pictures of a card in the bubbles.
    static std::string GetSuitName(const SolitaireMarlune::CardBase& card);
    static std::string GetRankName(const SolitaireMarlune::CardBase& card);
    static std::string GetFontColor(const SolitaireMarlune::CardBase& card);

    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void Activate();
    void EnsureGuides();
    void PlaceArrow(engine::Transform* arrow);
    bool pending_ = false;
    std::uint64_t showToken_ = 0;  // a delayed show runs only while this has not changed
    std::uint64_t protectToken_ = 0;
    bool haveBase_ = false;
    bool guidesMade_ = false;
    engine::Vector2 baseSize_{};
};
