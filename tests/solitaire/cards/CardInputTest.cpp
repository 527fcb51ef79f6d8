// Taps and drags at screen points, delivered by the headless backend through the
// event system, exactly as a finger would: the card table seen through the
// interface camera, scaled to fit the screen.
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/solitaire/CardTableFixture.h"

namespace cardtest {
namespace {

class CardInput : public CardTable {
protected:
    GamePlayControl* BuildController() override {
        engine::Input::ClearReceiver();
        engine::EventSystem::Get().Reset();
        engine::UISystem::Install();
        auto* camGo = engine::GameObject::Create("UICamera");
        camera_ = camGo->AddComponent<engine::Camera>();
        camera_->orthographic = true;
        camera_->orthographicSize = 960;
        camGo->transform()->SetPosition({0, 0, -100});
        auto* canvasGo = engine::GameObject::Create("UICanvas", nullptr, std::make_unique<engine::RectTransform>());
        canvasGo->AddComponent<engine::Canvas>();
        canvasGo->AddComponent<engine::GraphicRaycaster>();
        auto* table = engine::GameObject::Create("GamePlayControl", canvasGo->transform());
        table->transform()->SetLocalScale({0.75f, 0.75f, 1});  // 1388 board units across fit 1080 pixels
        return table->AddComponent<GamePlayControl>();
    }
    void TearDown() override {
        engine::InputEvent up;
        up.type = engine::InputEvent::Type::PointerUp;
        engine::Input::ClearReceiver();
        engine::Input::Deliver(up);
        engine::EventSystem::Get().Reset();
        CardTable::TearDown();
    }

    // A card's rectangle on the screen, in pixels (origin bottom-left).
    engine::Rect ScreenRect(CardBase* card) {
        auto corners = static_cast<engine::RectTransform*>(card->transform())->GetWorldCorners();
        engine::Vector3 a = camera_->WorldToScreenPoint(corners[0]);
        engine::Vector3 b = camera_->WorldToScreenPoint(corners[2]);
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // A point on the card that no card above it covers (its top strip).
    engine::Vector2 GripPoint(CardBase* card) {
        engine::Rect r = ScreenRect(card);
        return {r.x + r.width / 2, r.yMax() - 8};
    }
    void Queue(engine::InputEvent::Type type, engine::Vector2 p, int inFrames) {
        engine::InputEvent e;
        e.type = type;
        e.position = p;
        backend_->Schedule(frame_ + inFrames, e);
    }
    void Tap(engine::Vector2 p) {
        Queue(engine::InputEvent::Type::PointerDown, p, 1);
        Queue(engine::InputEvent::Type::PointerUp, p, 2);
        Frames(2);
    }
    // Where to let go so that the card held at `grip` ends centred on `onto`.
    engine::Vector2 DropPoint(CardBase* held, engine::Vector2 grip, CardBase* onto) {
        const engine::Vector2 c = ScreenRect(held).center();
        return ScreenRect(onto).center() + (grip - c);
    }
    // Down, a first small move that starts the drag (the card keeps its offset
    // to the finger from there), a path of moves to `to` (one a frame), up there.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        Queue(engine::InputEvent::Type::PointerDown, from, 1);
        const engine::Vector2 start = from + engine::Vector2{12, 0};
        Queue(engine::InputEvent::Type::PointerMove, start, 2);
        to = to + engine::Vector2{12, 0};
        const int steps = 8;
        for (int i = 1; i <= steps; ++i)
            Queue(engine::InputEvent::Type::PointerMove, engine::Vector2::Lerp(start, to, float(i) / steps), 2 + i);
        Queue(engine::InputEvent::Type::PointerUp, to, 3 + steps);
        Frames(3 + steps);
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(CardInput, TapsMoveDrawAndRecycle) {
    Put(PileIndex::draw, "+C2 +H5");
    Put(PileIndex::deck, "-D3");
    Put(PileIndex::Anchor(0), "+C12");
    Put(PileIndex::Anchor(3), "+S6");
    Layout();
    Tap(GripPoint(Card('H', 5)));
    Settle();
    EXPECT_EQ(Card('H', 5)->slot, Pile(PileIndex::Anchor(3)));

    Tap(GripPoint(Card('D', 3)));  // the stock's top card draws
    Settle();
    EXPECT_EQ(Card('D', 3)->slot, Pile(PileIndex::draw));
    EXPECT_TRUE(Card('D', 3)->flip);

    Tap({540, 20});  // a tap on nothing does nothing
    EXPECT_EQ(MoveHistory::Instance().Count(), 2);
    auto* deck = MoveRule::Instance().GetCardDeck();
    const engine::Vector3 deckPos = camera_->WorldToScreenPoint(deck->GetPosition());
    Tap({deckPos.x, deckPos.y});  // the empty stock's own area recycles
    Settle();
    EXPECT_EQ(deck->Count(), 2);
    EXPECT_EQ(MoveRule::Instance().GetCardDraw()->Count(), 0);
}

TEST_F(CardInput, DropLandsOnAcceptingPileAndIllegalDropReturns) {
    Put(PileIndex::Anchor(1), "-D2 +H9 +S8");
    Put(PileIndex::Anchor(4), "+C10");
    Put(PileIndex::Anchor(5), "+D10");
    Layout();
    const TableState before = Snapshot();
    CardBase* h9 = Card('H', 9);
    const engine::Vector2 grip = GripPoint(h9);

    // Over the red ten: refused, the run flies back with the error sound.
    Drag(grip, DropPoint(h9, grip, Card('D', 10)));
    Settle();
    EXPECT_EQ(Snapshot(), before);
    ASSERT_FALSE(Sounds().empty());
    EXPECT_EQ(Sounds().back(), "CardErro");

    // Over the black ten: the run of two lands there and the card below turns.
    Drag(grip, DropPoint(h9, grip, Card('C', 10)) - engine::Vector2{0, 30});
    Settle();
    EXPECT_EQ(Card('H', 9)->slot, Pile(PileIndex::Anchor(4)));
    EXPECT_EQ(Card('S', 8)->slot, Pile(PileIndex::Anchor(4)));
    EXPECT_EQ(Pile(PileIndex::Anchor(4))->GetTopCard(), Card('S', 8));
    EXPECT_TRUE(Card('D', 2)->flip);
    EXPECT_EQ(GameManager::Instance().GameData().moveNum, 1);
}

TEST_F(CardInput, NoInputWhileTableIsBusyOrCardFaceDown) {
    Put(PileIndex::Anchor(1), "-D2 +H9");
    Put(PileIndex::Anchor(4), "+C10");
    Layout();
    ctrl_->autoPlaying = true;
    Tap(GripPoint(Card('H', 9)));
    Settle();
    EXPECT_EQ(Card('H', 9)->slot, Pile(PileIndex::Anchor(1)));
    ctrl_->autoPlaying = false;
    Tap(GripPoint(Card('D', 2)));  // face down: ignored (its top strip is not covered)
    Settle();
    EXPECT_EQ(MoveHistory::Instance().Count(), 0);
    Tap(GripPoint(Card('H', 9)));
    Settle();
    EXPECT_EQ(Card('H', 9)->slot, Pile(PileIndex::Anchor(4)));
}

}  // namespace
}  // namespace cardtest
