/*
 * Runs the win celebration from the bookkeeping of the win to the last card flight. PlayResultAnim
 * switches the scene to its result state, fills the card dictionary from the sorted deck, and
 * replaces the celebration entity before starting its routine. SetCardAnimStart supplies the
 * flying cards, which Update moves for as long as the start flag is set. StopCelebration clears
 * that flag and drops the flights and fades, and each new celebration calls it first.
 */
#include "screens/ResultAnimManager.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "data/GameEvent.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/AddDataManager.h"
#include "screens/Card.h"
#include "screens/WinHooks.h"
#include "services/FireBaseDefine.h"
#include "services/FirebaseManager.h"
#include "services/TAEvent.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/control/GamePlayControl.h"

using SolitaireMarlune::CardBase;

// The reference is weak, so if the manager's object has been destroyed the next call makes a new
// one.
ResultAnimManager& ResultAnimManager::Instance() {
    if (!instance_) instance_ = engine::GameObject::Create("ResultAnimManager")->AddComponent<ResultAnimManager>();
    return *instance_.Get();
}

void ResultAnimManager::Init() {
    UIManager::Instance().GetUI(UIPanelType::Game, true);
    if (SolitaireMarlune::GamePlayControl::HasInstance()) {
        // Without a game control or a card container, mCardsTrans keeps its earlier value.
        if (engine::GameObject* go = SolitaireMarlune::GamePlayControl::Instance().uiCardsContainerGo)
            mCardsTrans = go->transform();
    }
}

void ResultAnimManager::SortList(std::vector<CardBase*>& deck) {
    // Same suit: by rank; otherwise the card further right first. At a win every suit
    // lies on one foundation, so this walks the foundations from right to left.
    auto key = [](const CardBase* c) {
        // The clamp keeps the index inside the four entries of sortArr.
        const int suit = std::clamp(static_cast<int>(c->suit), 0, 3);
        // The negated x puts larger positions first: 310.4 gives -310 and 120.0 gives -120, so the
        // card at 310.4 leads. Rounding down lets cards at 310.2 and 310.7 count as one pile. Suit
        // order and then rank decide only between equal positions.
        return std::tuple(-static_cast<int>(std::floor(c->transform()->localPosition().x)), sortArr[suit], c->rank);
    };
    std::stable_sort(deck.begin(), deck.end(), [&](const CardBase* a, const CardBase* b) { return key(a) < key(b); });
}

void ResultAnimManager::PlayResultAnim() {
    using LevelType = QuorlyGame::Define::LevelType;
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::GameEvent::PlayResultAnim);
    mIsResultAnimPlay = true;
    auto& client = ClientManager::Instance();
    if (SolitaireMarlune::DataStatistics::Instance().lastPlayLevelType() == LevelType::DAILY &&
        !Helper::GetChallengeStateIsFinish()) {
        // Marked in memory; the win's booking saves it with the rest of the win.
        client.mDailyChallengeData.ChallengeSuceess(client.GetChallengeParam());
    }
    AddDataManager::Instance().GameWinAddData();
    // The level milestones count the deals completed before this win.
    const GameEventData& events = client.mGameEventData;
    if (events.day == 0 && events.completeDeals == 3) FirebaseManager::SendLvEvent(FirebaseSendEvent::LV3, 3);
    if (events.completeDeals == 20) FirebaseManager::SendLvEvent(FirebaseSendEvent::LV20, 20);
    GameController& gc = GameController::Instance();
    gc.IsGaming = false;
    gc.mSceneState = eSceneState::result;
    if (const auto& fish = WinHooks::Get().fishState) fish(1002, 0);

    // Must come before the dictionary is cleared, because it finds the old fades through the
    // dictionary's entries.
    StopCelebration();
    mCardDict.clear();
    if (SolitaireMarlune::GamePlayControl::HasInstance()) {
        // A copy, so that dropping nulls and sorting leave the game's own deck as it is. The nulls
        // must go before the sort, whose key reads through each pointer.
        std::vector<CardBase*> deck = SolitaireMarlune::GamePlayControl::Instance().deck;
        std::erase(deck, nullptr);
        SortList(deck);
        // Going backwards while making each card the first sibling leaves the siblings in sorted
        // order. The dictionary is filled on the same walk, so its first entry is the last card of
        // the sort. Rank 5 of suit 2 gets key 5 + 26 = 31.
        for (auto it = deck.rbegin(); it != deck.rend(); ++it) {
            CardBase* card = *it;
            card->transform()->SetAsFirstSibling();
            mCardDict.emplace_back(card->rank + static_cast<int>(card->suit) * 13, engine::WeakRef<CardBase>(card));
            card->gameObject()->SetActive(true);
        }
    }
    QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("celebration_anim_play");

    if (mCurrent && !mCurrent->isDestroyed()) mCurrent->OnDestroy();
    auto heart = std::make_unique<ResultAnimHeart>();
    heart->mFlyGapTimer = 1;
    heart->mOneIndex = 1;
    // Taken before the move, which leaves the local pointer empty.
    ResultAnimHeart* h = heart.get();
    mCurrent = std::move(heart);
    engine::AudioManager::Get().PlaySound("CardAnimation");
    engine::Routines::Start(this, h->Init(nullptr, nullptr), "celebration");
}

void ResultAnimManager::SetCardAnimStart(bool isStart, const SolitaireResultAnimBase::CardList* newCards) {
    mIsStartAnim = isStart;
    // A null list keeps the cards of the previous call, so the flag can be switched alone.
    if (newCards) cards = *newCards;
}

void ResultAnimManager::StopCelebration() {
    engine::Routines::StopTag(this, "timeline");
    mIsStartAnim = false;
    for (auto& ref : cards) {
        SolitaireMarlune::Card* c = ref.Get();
        if (!c) continue;
        c->Release();
        engine::Tween::Kill(c->transform());
    }
    for (auto& [key, ref] : mCardDict) {
        (void)key;
        CardBase* card = ref.Get();
        if (card && card->canvasGroup()) engine::Tween::Kill(card->canvasGroup());
    }
}

void ResultAnimManager::Update() {
    if (!mIsStartAnim) return;
    const float delta = engine::Time::deltaTime();
    for (auto& ref : cards)
        if (SolitaireMarlune::Card* c = ref.Get()) c->OnUpdate(delta);
}

void ResultAnimManager::OnDestroy() {
    // The routine runs on the celebration entity, so it is stopped before the entity is torn down.
    engine::Routines::StopOwner(this);
    if (mCurrent && !mCurrent->isDestroyed()) mCurrent->OnDestroy();
}
