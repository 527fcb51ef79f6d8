// One pile of the card table and the base of the four pile kinds (foundation,
// waste, stock, tableau column). A pile owns the ordered list of its cards
// (bottom first), its spacing, its type text (which names its saved record), its
// sounds and its move controller; it lays its cards out, takes taps, drags and
// drops on them, and takes moves back for undo.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/codec/RecordField.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "solitaire/cards/CardBase.h"

namespace SolitaireMarlune {

class GamePlayControl;
class Move;
class MoveCardCtrl;

using CardList = std::vector<CardBase*>;

class CardSlot : public engine::Component {
public:
    enum class Type { empty = 0, deck = 1, draw = 2, site = 3, anchor = 4 };

    // The saved form of a pile.
    struct CardSlotData {
        int anchorIndex = 0;
        std::vector<CardBase::CardData> cards;
        static constexpr auto Fields() {
            return std::tuple{MakeField("anchorIndex", &CardSlotData::anchorIndex, 0, 13),
                              MakeField("cards", &CardSlotData::cards)};
        }
        bool operator==(const CardSlotData&) const = default;
    };

    CardList cardStack;
    CardList dragingCards;
    bool needRefresh = false;
    bool moving = false;
    int baseDepth = 0;
    GamePlayControl* gameCtrl = nullptr;
    engine::Vector3 parentPosition{};
    std::string placeCardSound = "CardMove";
    std::string dropCardSound = "CardFly";
    std::string flyCardSound = "CardFly";

    // Makes a pile object of the kind from its template; null for an unknown kind.
    static engine::GameObject* Create(Type kind);
    static const char* TemplateOf(Type kind);

    float flipCardSpace() const { return flipCardSpace_; }
    void SetFlipCardSpace(float v) { flipCardSpace_ = v; }
    float unflipCardSpace() const { return unflipCardSpace_; }
    void SetUnflipCardSpace(float v) { unflipCardSpace_ = v; }
    const std::string& type() const { return type_; }
    int anchorIndex() const { return anchorIndex_; }
    float cardMoveAddSpeed() const { return mCardMoveAddSpeed; }
    void SetCardMoveAddSpeed(float v) { mCardMoveAddSpeed = v; }

    // --- virtual operations ---
    virtual void Init(GamePlayControl* ctrl, int index);
    std::string ToJsonString() const;
    virtual void FromJsonString(const std::string& data, const CardList& deck);
    virtual void SetParent(engine::Transform* parent);
    virtual void AddCards(const CardList& cards, int index);
    virtual void Refresh();
    virtual CardBase* GetTopCard();
    CardBase* GetLastCard();
    virtual void FlipTopCard(bool flip);
    virtual void OnDenySmartMove(const CardList& cards);
    virtual void OnReverseMove(const CardList& cards, bool flip, int index, bool cardFlip);
    virtual void ReverseMove(const Move& move);
    virtual void SmartMove(const CardList& cards, CardSlot* source, std::function<void()> onMoveComplete, bool big,
                           engine::Ease ease, float speed);
    virtual void OnPrepareSmartMove(const CardList& cards, CardSlot* target);
    // How a move's cards leave this pile and fly to their target (see CarryOut).
    struct MoveWay {
        enum class Take {
            endRun,    // the run at the end of this pile; the card it uncovers turns face up
            oneCard,   // one card from its place (stackIndex) in this pile; nothing turns up
            stockTop,  // the first cards of the stock, recorded as turned over
        };
        Take take = Take::endRun;
        int stackIndex = -1;   // Take::oneCard: the card's place, where undo puts it back
        bool cardFlip = true;  // recorded for undo: the cards' face before the move
        bool big = true;
        engine::Ease ease = engine::Ease::OutQuad;
        float speed = 1.0f;
        bool refreshSource = false;       // lay this pile out again at once
        bool checkDeadOnLanding = false;  // a player's move: the dead-table test when the cards land
        std::function<void()> onLanded;   // after the move's own landing work
    };
    // The one way a move of cards is carried out (a tap, a drop, a draw from the stock,
    // auto-complete, the magic wand): takes the cards off this pile, records the move (with its score),
    // flies them to the target and, when they land, shows the score and runs the
    // landing work `way` asks for. Returns the recorded move.
    Move CarryOut(const CardList& cards, CardSlot* target, const MoveWay& way);
    virtual bool OnTapCard(CardBase* card);
    virtual void OnDragCard(CardBase* card);
    virtual void OnDraging(CardBase* card, engine::Vector2 delta);
    virtual void DropCard(const CardList& cardList);
    virtual bool OnDropCard(CardBase* card);
    bool IsOverlap(CardBase* card);
    virtual bool CanDropCard(CardBase* card);
    virtual std::vector<engine::Vector3> GetEmptyPosition(int num);
    CardBase* PopTopCard(bool remove);
    CardList PopTapCards(CardBase* card, bool removeCard);

    // --- plain operations ---
    int Count() const { return static_cast<int>(cardStack.size()); }
    void SetRefresh() { needRefresh = true; }
    engine::Vector3 GetPosition() const;
    bool EqualTo(const CardSlot* other) const { return other && other->anchorIndex_ == anchorIndex_; }
    void Clear();
    // The last `num` cards, removed, lowest first; empty (and nothing removed) when the pile holds fewer.
    CardList PopCards(int num);
    static void ResetCards(const CardList& cards);
    MoveCardCtrl& GetMoveCardCtrl() { return *moveCtrl; }
    void PlayShakingAni(const CardList& cards);

    CardSlot();
    ~CardSlot() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    // The tag of the move tweens of cards leaving this pile.
    std::string MoveTag() const;
    // Takes the run off, turns the new top card, records the move.
    Move TakeRunAndRecord(int count, CardSlot* target);

    std::string type_ = "CardSlot";
    int anchorIndex_ = 0;
    float flipCardSpace_ = 0;
    float unflipCardSpace_ = 0;
    float mCardMoveAddSpeed = 0;
    std::unique_ptr<MoveCardCtrl> moveCtrl;
};

}  // namespace SolitaireMarlune
