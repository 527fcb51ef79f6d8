// A headless game loop with the card table built on it: piles and cards are
// set up from short texts ("+H5" a face-up five of hearts, "-S12" a face-down
// queen of spades; suits S, H, C, D), and frames run through the real loop so
// tweens, routines and layouts behave as in play.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/FirstScene.h"
#include "data/records/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioManager.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Background.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/singleton/Singleton.h"
#include "engine/time/CalendarClock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/cards/CardSite.h"
#include "solitaire/cards/PileIndex.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/moves/MoveHistory.h"
#include "solitaire/moves/MoveRule.h"
#include "tests/engine/EngineReset.h"

namespace cardtest {

using namespace SolitaireMarlune;
using Assets::Scripts::Game::Logic::GameManager;

// What a test compares: every pile's cards with face, touchability and resting place.
struct CardState {
    int suit, rank;
    bool flip, clickable;
    long x, y;
    bool operator==(const CardState&) const = default;
};
struct TableState {
    std::vector<std::vector<CardState>> piles;
    int score = 0;
    int moveNum = 0;
    bool operator==(const TableState&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TableState& t) {
    os << "score " << t.score << " moves " << t.moveNum << "\n";
    for (std::size_t i = 0; i < t.piles.size(); ++i) {
        os << "  pile " << i << ":";
        for (auto& c : t.piles[i])
            os << " "
               << "SHCD"[c.suit] << c.rank << (c.flip ? "+" : "-") << (c.clickable ? "c" : "") << "@" << c.x << ","
               << c.y;
        os << "\n";
    }
    return os;
}

class CardTable : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        engine::Time::Reset();
        engine::CalendarClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)), 0);
        auto backend = std::make_unique<engine::HeadlessBackend>();
        backend_ = backend.get();
        app_ = std::make_unique<engine::Application>(std::move(backend));
        engine::AppConfig config;
        app_->Init(config);
        engine::AudioManager::Get().ClearPlayed();
        ClientManager::Instance().mSettingData.draw3 = draw3_;
        WireGame();  // the card game's hooks into the game screen, as the game has them
        ctrl_ = BuildController();
        ctrl_->Init();
        GameManager::Instance();
    }
    void TearDown() override {
        engine::Background::WaitIdle();  // no answer of this test reaches the next one
        enginetest::ResetEngine();
        engine::PlayerPrefs::DeleteAll();
        app_.reset();
        engine::Time::Reset();
        engine::CalendarClock::UseSystem();
        engine::Log::SetStderr(true);
    }

    // The controller's object; input tests place it under a canvas.
    virtual GamePlayControl* BuildController() { return &GamePlayControl::Instance(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            app_->Frame();
        }
    }
    // Runs frames until every card has landed and been laid out (at most 5 s), and
    // lets the answers of work handed to the worker (the dead-table solver) arrive.
    void Settle() {
        for (int i = 0; i < 300; ++i) {
            Frames(1);
            if (ctrl_->cardIsMovingCount == 0 && !AnyRefreshPending()) {
                engine::Background::WaitIdle();
                Frames(2);
                return;
            }
        }
        ADD_FAILURE() << "cards did not settle";
    }
    bool AnyRefreshPending() const {
        for (CardSlot* s : MoveRule::Instance().AllCardSlot())
            if (s && s->needRefresh) return true;
        return false;
    }

    CardSlot* Pile(int index) { return MoveRule::Instance().Slot(index); }
    CardBase* Card(char suit, int rank) {
        const int s = std::string("SHCD").find(suit);
        return ctrl_->deck[s * 13 + rank - 1];
    }
    // Fills a pile from tokens, bottom first (the stock: top first).
    void Put(int pile, const std::string& text) {
        std::istringstream in(text);
        std::string tok;
        CardList cards;
        while (in >> tok) {
            CardBase* c = Card(tok[1], std::stoi(tok.substr(2)));
            c->Flip(tok[0] == '+', 0);
            c->Show(true);
            cards.push_back(c);
        }
        Pile(pile)->AddCards(cards, -1);
        Pile(pile)->SetRefresh();
    }
    // Lays the table out as a deal dealt now: in the draw mode of the settings.
    void Layout() {
        ctrl_->TakeDrawMode();
        ctrl_->RefreshCards();
        Settle();
    }

    TableState Snapshot() {
        TableState t;
        for (CardSlot* s : MoveRule::Instance().AllCardSlot()) {
            std::vector<CardState> pile;
            for (CardBase* c : s->cardStack) {
                const auto p = c->GetPosition();
                pile.push_back(
                    {static_cast<int>(c->suit), c->rank, c->flip, c->clickable, std::lround(p.x), std::lround(p.y)});
            }
            t.piles.push_back(pile);
        }
        t.score = GameManager::Instance().GameData().score;
        t.moveNum = GameManager::Instance().GameData().moveNum;
        return t;
    }

    std::vector<std::string> Sounds() { return engine::AudioManager::Get().played(); }

    int draw3_ = 0;
    long frame_ = 0;
    std::unique_ptr<engine::Application> app_;
    engine::HeadlessBackend* backend_ = nullptr;
    GamePlayControl* ctrl_ = nullptr;
};

}  // namespace cardtest
