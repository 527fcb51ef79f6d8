// One playing card on the card table: its identity (suit and rank), its face,
// whether it takes touches, its interaction state and the pile that holds it.
// It performs its own visuals (turns, the move tween with the lift effect, the
// shake, the score pop-up, shadows) and hands the player's touches to its pile.
#pragma once

#include <string>
#include <vector>

#include "data/Define.h"
#include "data/codec/RecordField.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class StateAnimator;
class CanvasGroup;
}  // namespace engine

namespace SolitaireMarlune {

class CardSlot;
class CardStyleInGame;

using CardSuit = QuorlyGame::Define::CardSuit;

class CardBase : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    enum class State { ide = 0, click = 1, drag = 2, shake = 3, move = 4, flip = 5, auto_move = 6 };

    // The saved form of a card.
    struct CardData {
        CardSuit suit = CardSuit::SPADE;
        int rank = 0;
        bool flip = false;
        static constexpr auto Fields() {
            return std::tuple{MakeField("suit", &CardData::suit, 0, 3), MakeField("rank", &CardData::rank, 1, 13),
                              MakeField("flip", &CardData::flip)};
        }
        bool operator==(const CardData&) const = default;
    };

    static constexpr float width = 188;
    static constexpr float height = 285;
    static constexpr const char* kTemplate = "GamePrefab/CardBaseNew";

    int style = 0;
    CardStyleInGame* styleGo = nullptr;
    std::vector<engine::GameObject*> particleList;
    engine::StateAnimator* anim = nullptr;
    engine::CanvasGroup* mCanvasGroup = nullptr;
    CardSuit suit = CardSuit::SPADE;
    int rank = 0;
    bool flip = false;       // the face is shown
    bool clickable = false;  // the card takes taps and drags
    State state = State::ide;
    CardSlot* slot = nullptr;
    float scaleDiff = 1;
    bool dragEvent = false;
    engine::Vector3 myPosition{};
    bool moving = false;
    bool secondaryMoving = false;
    engine::Vector2 offset{};

    // A new inactive card made from the card template under `parent`; a fake one takes no touches.
    static CardBase* Create(engine::Transform* parent, bool isFake);

    void Init();
    void Show(bool show);
    void SetCard(CardSuit s, int r, bool f);
    void LoadCardBack();
    void LoadCardFront();
    void SetStyle(int s) { style = s; }
    void Flip(bool f, int ani);

    void SetPosition(engine::Vector3 position);
    engine::Vector3 GetPosition() const;
    void SetDepth(int d);
    int GetDepth() const;
    void SetHighestDepth();

    void MoveTo(engine::Vector3 position, float speed, engine::Ease ease, bool refresh, bool big);
    void ToBigAnim(float duration, engine::Vector3 position, engine::Ease ease);

    void ShakeCard();
    void ShakeStop();
    void StopShaking();
    void FlipStop();
    void SetIdle();

    void SetHighlight(bool show);
    void ShowShadows();
    void HideShadows();
    void ShowScore(int num);
    CardBase* Duplicate(bool isFake);

    void SetSlot(CardSlot* s) { slot = s; }
    CardSlot* GetSourceSlot() const { return slot; }
    void SetMoving(bool m) { moving = m; }
    bool GetMoving() const { return moving; }
    bool Clickable() const { return clickable && state == State::ide; }
    bool Dragable() const { return clickable && flip && (state == State::ide || state == State::shake); }

    bool IsSameColor(const CardBase& c) const { return (static_cast<int>(suit) + static_cast<int>(c.suit)) % 2 == 0; }
    bool IsEqual(const CardBase& c) const { return suit == c.suit && rank == c.rank; }
    CardData ToCardData() const { return {suit, rank, flip}; }
    std::string ToString() const;

    // The drawn part of the card ("Content"), which the shake moves sideways.
    engine::Transform* content() const { return _content; }
    engine::Transform* PuzzlePos() const { return _puzzlePos; }
    engine::Transform* PuzzleUpPos() const { return _puzzleUpPos; }
    engine::GameObject* frontShadow() const;
    engine::GameObject* backShadow() const { return frontShadow(); }
    engine::GameObject* highlight() const;

    // The animator triggers fired so far (newest last).
    const std::vector<std::string>& firedTriggers() const { return triggers_; }

    engine::CanvasGroup* canvasGroup() const { return mCanvasGroup; }

    // Touch input, delivered by the event system.
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Vector3 PointerWorld(const engine::PointerEventData& e) const;
    void SetTrigger(const std::string& name);
    void PlayShakeMotion();

    engine::Transform* _content = nullptr;
    engine::Transform* _puzzlePos = nullptr;
    engine::Transform* _puzzleUpPos = nullptr;
    std::vector<std::string> triggers_;
};

}  // namespace SolitaireMarlune
