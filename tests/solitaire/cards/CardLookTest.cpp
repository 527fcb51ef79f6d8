// How the table moves and where it sits: the refusal shake swings a card's
// drawing and brings it back to rest, dealt cards fade in from transparent, and
// the table fits portrait phones of 9:16 and 9:19.5 without wasting the screen.
#include <cmath>

#include "../CardTableFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "solitaire/cards/CardTableLayout.h"
#include "solitaire/cards/DealCardsAni.h"

namespace cardtest {
namespace {

using Look = CardTable;

TEST_F(Look, ShakeSwingsTheDrawingSidewaysAndEndsAtRestWithoutMovingTheCard) {
    Put(PileIndex::Anchor(0), "+S7");
    Layout();
    CardBase* card = Card('S', 7);
    ASSERT_NE(card->content(), nullptr);
    const engine::Vector3 rest = card->content()->localPosition();
    const engine::Vector3 at = card->GetPosition();

    card->ShakeCard();
    EXPECT_EQ(card->state, CardBase::State::ide);  // the state goes back at once, the motion plays on
    float widest = 0, left = 0, right = 0;
    for (int i = 0; i < 17; ++i) {  // 0.28 s: inside the 0.3 s shake
        Frames(1);
        const float dx = card->content()->localPosition().x - rest.x;
        widest = std::max(widest, std::fabs(dx));
        left = std::min(left, dx);
        right = std::max(right, dx);
        EXPECT_EQ(card->GetPosition().x, at.x);
    }
    EXPECT_GT(widest, 5.0f);
    EXPECT_LT(left, -2.0f);  // it swings both ways
    EXPECT_GT(right, 2.0f);

    // A second refusal in the middle of a shake starts over from rest, never from an offset.
    card->ShakeCard();
    Frames(3);
    card->ShakeCard();
    Frames(30);
    EXPECT_EQ(card->content()->localPosition().x, rest.x);
    EXPECT_EQ(card->content()->localPosition().y, rest.y);
    EXPECT_EQ(card->GetPosition().x, at.x);
}

TEST_F(Look, DealtCardsFadeInAndEveryCardEndsOpaque) {
    CardSolvableRound round;
    int next = 0;
    auto item = [&] {
        CardSolvableItem it;
        it.suit = static_cast<CardSuit>(next / 13);
        it.rank = next % 13 + 1;
        ++next;
        return it;
    };
    round.cardList.resize(7);
    for (int col = 0; col < 7; ++col)
        for (int k = 0; k <= col; ++k) round.cardList[static_cast<std::size_t>(col)].push_back(item());
    auto* ani = ctrl_->gameObject()->AddComponent<DealCardsAni>();
    std::vector<CardAnchor*> columns = ctrl_->cardAnchorList;
    ani->StartDeal(ctrl_->deck, ctrl_->cardDeck, columns, round, 0);

    CardBase* first = Card('S', 1);  // the bottom card of the first column, dealt first
    Frames(2);
    ASSERT_NE(first->canvasGroup(), nullptr);
    bool sawBetween = false;
    for (int i = 0; i < 10; ++i) {
        const float a = first->canvasGroup()->alpha;
        sawBetween = sawBetween || (a > 0 && a < 1);
        Frames(1);
    }
    // The last column's top card is still waiting at the deal point: not yet shown.
    EXPECT_EQ(Card('C', 2)->canvasGroup()->alpha, 0);
    EXPECT_TRUE(sawBetween) << "the first card never faded in";
    for (int i = 0; i < 600 && !ani->finish(); ++i) Frames(1);
    ASSERT_TRUE(ani->finish());
    Settle();
    for (CardBase* c : ctrl_->deck) EXPECT_EQ(c->canvasGroup()->alpha, 1) << c->ToString();
}

// The table on a panel of the whole screen (canvas units of a 1080-wide design).
struct Fit {
    float width, height;
};

TEST_F(Look, TableFitsPortraitPhonesWithoutLargeEmptyBands) {
    for (const Fit fit : {Fit{1080, 1920}, Fit{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(fit.height)));
        auto panelRect = std::make_unique<engine::RectTransform>();
        engine::RectTransform* panel = panelRect.get();
        engine::GameObject* panelGo = engine::GameObject::Create("Panel", nullptr, std::move(panelRect));
        panel->SetSizeDelta({fit.width, fit.height});
        engine::GameObject* table = engine::GameObject::Create("Table", panel);
        auto* layout = table->AddComponent<CardTableLayout>();
        layout->Apply(panel->rect());
        const float s = layout->scale();
        const engine::Vector3 origin = table->transform()->localPosition();

        // Across: the seven columns (centres 200 apart, cards 188 wide) fill the width
        // with a margin of at most 2 % a side, and stay on the screen.
        const float left = origin.x + (-600 - 94) * s, right = origin.x + (600 + 94) * s;
        EXPECT_GE(left, -fit.width / 2);
        EXPECT_LE(right, fit.width / 2);
        EXPECT_LT((left + fit.width / 2) / fit.width, 0.02f);
        EXPECT_LT((fit.width / 2 - right) / fit.width, 0.02f);

        // Down: the top row starts within 8 % of the top; the longest column a deal can
        // build ends above the 200-unit bottom bar.
        const float top = origin.y + CardTableLayout::kTableTop * s;
        const float bottom = origin.y + CardTableLayout::kTableBottom * s;
        EXPECT_LE(top, fit.height / 2);
        EXPECT_LT((fit.height / 2 - top) / fit.height, 0.08f);
        EXPECT_GE(bottom, -fit.height / 2 + CardTableLayout::kBottomBar);

        // The felt covers the panel.
        ASSERT_NE(layout->felt(), nullptr);
        auto* felt = dynamic_cast<engine::RectTransform*>(layout->felt()->transform());
        ASSERT_NE(felt, nullptr);
        EXPECT_GE(felt->rect().width, fit.width);
        EXPECT_GE(felt->rect().height, fit.height);
        engine::GameObject::DestroyImmediate(panelGo);
    }
}

}  // namespace
}  // namespace cardtest
