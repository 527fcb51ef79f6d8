// The overlays of the card table without the rest of the game: the first deal's guide
// bubbles of the hint frame, the auto-complete prompt's one callback and its finger,
// and the card-style number read from a saved record.
#include "../solitaire/control/ControlFixture.h"
#include "data/records/DataStatistics.h"
#include "data/records/SaveDataDefine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/template/Template.h"
#include "screens/CardStyleUI.h"
#include "screens/PanelButtons.h"
#include "solitaire/cards/CardStyleInGame.h"

namespace controltest {
namespace {

class HintGuide : public ControlTable {
protected:
    void SetUp() override {
        ControlTable::SetUp();
        // The frame sits on the table beside its bubbles, as on the game panel.
        holder_ = engine::GameObject::Create("Center", nullptr, std::make_unique<engine::RectTransform>());
        hint_ = static_cast<UIHint*>(ctrl_->uiHint);
        hint_->transform()->SetParent(holder_->transform(), false);
        ClientManager::Instance().mGameEventData.completeDeals = 0;
    }
    static bool Active(const engine::WeakRef<engine::GameObject>& go) { return go && go->activeSelf(); }
    engine::GameObject* holder_ = nullptr;
    UIHint* hint_ = nullptr;
};

TEST_F(HintGuide, TheFirstDealPicturesTheMoveOntoACardAFoundationOrAnEmptyColumn) {
    Put(PileIndex::Anchor(0), "+C10");
    Put(PileIndex::Anchor(1), "+H9");
    Put(PileIndex::Anchor(2), "+S1");
    Layout();
    struct Case {
        const char* name;
        CardBase* card;
        int target;
        bool column, foundation;
        const char* fromRank;
        const char* fromColor;
    };
    const Case cases[] = {
        {"onto a card", Card('H', 9), PileIndex::Anchor(0), true, false, "9", "#D32E17"},
        {"onto a foundation", Card('S', 1), PileIndex::Site(0), false, true, "A", "#000000"},
        {"onto an empty column", Card('C', 10), PileIndex::Anchor(5), true, false, "10", "#000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hint_->SetHintGuideTxt({c.card}, Pile(c.target));
        EXPECT_EQ(Active(hint_->goHintGuide), c.column);
        EXPECT_EQ(Active(hint_->hintGuideFoundation), c.foundation);
        engine::Text* rank = c.column ? hint_->fromRank.Get() : hint_->fromRankFoundation.Get();
        ASSERT_NE(rank, nullptr);
        EXPECT_EQ(rank->text, c.fromRank);
        EXPECT_EQ(UIHint::GetFontColor(*c.card), c.fromColor);
    }
    // Onto the ten of clubs the "after" half shows it; onto the empty column, the column's text.
    hint_->SetHintGuideTxt({Card('H', 9)}, Pile(PileIndex::Anchor(0)));
    EXPECT_EQ(hint_->toRank->text, "10");
    EXPECT_TRUE(hint_->toSuit->gameObject()->activeSelf());
    EXPECT_EQ(hint_->toSuit->sprite.name, "img_club");
    hint_->SetHintGuideTxt({Card('C', 10)}, Pile(PileIndex::Anchor(5)));
    EXPECT_FALSE(hint_->toSuit->gameObject()->activeSelf());
    EXPECT_EQ(hint_->toRank->text, PanelButtons::Localized("tips.guide.tableau"));
    // Drawing a card: the draw text, its background fitted to it.
    hint_->SetHintGuideTxt({}, nullptr);
    EXPECT_TRUE(Active(hint_->hintGuideDraw));
    EXPECT_EQ(hint_->txtHintGuide->text, PanelButtons::Localized("tips.guide.draw.card"));
    // A run without a usable target shows no bubble.
    hint_->SetHintGuideTxt({Card('H', 9)}, nullptr);
    EXPECT_FALSE(Active(hint_->goHintGuide));
    EXPECT_FALSE(Active(hint_->hintGuideFoundation));
    // After the first won deal no bubble shows, whatever the hint.
    ClientManager::Instance().mGameEventData.completeDeals = 1;
    hint_->SetHintGuideTxt({Card('H', 9)}, Pile(PileIndex::Anchor(0)));
    EXPECT_FALSE(Active(hint_->goHintGuide));
    EXPECT_FALSE(Active(hint_->hintGuideFoundation));
}

TEST_F(HintGuide, AnAutomaticFirstDealHintShowsItsBubblesAtOnceAndTheFrameASecondLater) {
    hint_->Show(true, true);
    EXPECT_TRUE(Active(hint_->goHintGuide));
    EXPECT_FALSE(hint_->IsShowing());
    Play(0.6);
    hint_->Show(true, true);  // a second hint restarts the wait
    Play(0.6);
    EXPECT_FALSE(hint_->IsShowing());
    Play(0.5);
    EXPECT_TRUE(hint_->IsShowing());
    hint_->Show(false, true);
    EXPECT_FALSE(Active(hint_->goHintGuide));
    EXPECT_FALSE(hint_->IsShowing());
}

TEST_F(ControlTable, TheAutoCompletePromptCallsBackOnceAndPointsOnlyInTheFirstDealOfTheOrder) {
    auto* prompt = static_cast<UIAutoComplete*>(ctrl_->uiAutoComplete);
    ASSERT_NE(prompt, nullptr);
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        SolitaireMarlune::DataStatistics::Instance().dataSave.roundOrder = order;
        int calls = 0;
        prompt->Show(true, [&](bool yes) { calls += yes; });
        Play(1.1);
        EXPECT_EQ(prompt->guideFinger()->activeSelf(), order == 1);
        prompt->OnConfirmBtn();
        prompt->OnConfirmBtn();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(prompt->guideFinger()->activeSelf());
        EXPECT_TRUE(prompt->IsShow()) << "the prompt plays out for a second";
        Play(1.1);
        EXPECT_FALSE(prompt->IsShow());
    }
}

TEST_F(ControlTable, ACardStyleNumberThatNamesNoStyleDrawsTheFirstAndIsNeverChosen) {
    using Assets::Scripts::CardStyle::Logic::CardStyleManager;
    auto& client = ClientManager::Instance();
    for (int saved : {0, CardStyleData::kStyleCount + 1, 99}) {
        SCOPED_TRACE(saved);
        engine::PlayerPrefs::SetString(SaveDataDefine::CardStyleData, "{\"index\":" + std::to_string(saved) + "}");
        ASSERT_TRUE(client.Init());
        EXPECT_EQ(client.cardStyleData.index, 1);
        EXPECT_EQ(Card('S', 5)->GetComponent<CardStyleInGame>()->SheetName(), "UI_New/Card_01");
    }
    CardStyleManager::Instance().Init();
    EXPECT_TRUE(CardStyleManager::Instance().ChangeStyle(CardStyleData::kStyleCount));
    EXPECT_FALSE(CardStyleManager::Instance().ChangeStyle(CardStyleData::kStyleCount + 1));
    EXPECT_EQ(client.cardStyleData.index, CardStyleData::kStyleCount);
    EXPECT_EQ(engine::PlayerPrefs::GetString(SaveDataDefine::CardStyleData, ""),
              "{\"index\":" + std::to_string(CardStyleData::kStyleCount) + "}");
    // The panel has an item for every style, numbered in order, and theme 10 would read "10".
    engine::GameObject* panel = engine::Template::Instantiate("UIPrefab/CardStyleUI");
    ASSERT_NE(panel, nullptr);
    const auto items = panel->GetComponentsInChildren<Assets::Scripts::CardStyle::Logic::CardStyleItem>(true);
    EXPECT_EQ(static_cast<int>(items.size()), CardStyleData::kStyleCount);
    EXPECT_EQ(Assets::Scripts::CardStyle::Logic::CardStyleUI::TwoDigits(1), "01");
    EXPECT_EQ(Assets::Scripts::CardStyle::Logic::CardStyleUI::TwoDigits(10), "10");
}

}  // namespace
}  // namespace controltest
