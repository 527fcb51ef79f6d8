#include "solitaire/control/GamePlayControl.h"

#include <algorithm>
#include <cstdio>

#include "data/records/ClientManager.h"
#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "framework/ScheduleManager.h"
#include "framework/Utils.h"
#include "data/records/DataStatistics.h"
#include "data/codec/CorruptRecord.h"
#include "data/records/DataStorage.h"
#include "data/EventDefine.h"
#include "data/codec/RecordJson.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "screens/GuideController.h"
#include "screens/ResultAnimManager.h"
#include "screens/UIAutoComplete.h"
#include "screens/UIHint.h"
#include "solitaire/cards/DealCardsAni.h"
#include "solitaire/control/GameReason.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "solitaire/selection/SolvableData.h"
#include "solitaire/control/TotalStats.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "services/TAEvent.h"
#include "engine/routine/Background.h"
#include "solitaire/cards/CardComponents.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/cards/CardSite.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/moves/MoveHistory.h"
#include "solitaire/moves/MoveRule.h"

namespace SolitaireMarlune {

using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GameEvent;

namespace {
engine::WeakRef<GamePlayControl> gControl;
constexpr int kComboTimerId = 1;
constexpr int kHintLoopTimerId = 2;
constexpr const char* kHintTimerTag = "checkHintTimer";

// Gives the object its own canvas on a sorting layer, so that it draws (and, when
// asked, takes touches) above a guide's mask; returns what was added.
std::vector<engine::Component*> AddCanvas(engine::GameObject* go, const std::string& layer, int order,
                                          bool touches) {
    std::vector<engine::Component*> added;
    if (!go) return added;
    auto* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) {
        canvas = go->AddComponent<engine::Canvas>();
        added.push_back(canvas);
    }
    canvas->overrideSorting = true;
    canvas->sortingLayerName = layer;
    canvas->sortingOrder = order;
    if (touches && !go->GetComponent<engine::GraphicRaycaster>())
        added.push_back(go->AddComponent<engine::GraphicRaycaster>());
    return added;
}
}  // namespace

GamePlayControl& GamePlayControl::Instance() {
    if (!gControl) {
        auto* go = engine::GameObject::Create("GamePlayControl");
        gControl = go->AddComponent<GamePlayControl>();
    }
    return *gControl.Get();
}

bool GamePlayControl::HasInstance() { return static_cast<bool>(gControl); }

void GamePlayControl::Awake() {
    if (!gControl) gControl = this;
}

void GamePlayControl::OnDestroy() {
    engine::Routines::StopOwner(this);
    if (auto* sm = ScheduleManager::Instance()) sm->Off(ScheduleUpdateHandler::Keyed(this, kHintLoopTimerId, nullptr));
    if (leftHandListener_) ClientManager::Instance().leftHandChangeEvent.Remove(leftHandListener_);
    engine::Messenger::RemoveOwner(this);
    engine::Messenger::RemoveOwner(&defaultMaxHintTimes);
    if (auto* sm = ScheduleManager::Instance()) sm->Off(ScheduleUpdateHandler::Keyed(this, kComboTimerId, nullptr));
}

void GamePlayControl::Init() {
    if (auto* parent = transform()->parent()) {
        if (auto* t = parent->Find("Content/Center/UIHint")) uiHint = t->gameObject()->GetComponent<UIHint>();
    }
    if (auto* cam = engine::GameObject::Find("UICamera")) gameCamera = cam->GetComponent<engine::Camera>();
    CardComponents::Register();
    isGiveUp = false;
    gameInit = true;
    if (allCardSlot.size() != 14) MakeDefaultLayout();
    if (!uiCardsContainerGo) uiCardsContainerGo = engine::GameObject::Create("Cards", transform());

    auto& rule = MoveRule::Instance();
    rule.Init();
    cardDraw = rule.GetCardDraw();
    cardDeck = rule.GetCardDeck();
    cardSiteList = rule.GetCardSites();
    cardAnchorList = rule.GetCardAnchor();
    CreateCards();
    ChangePortraitLayout();
    RefreshCards();

    engine::Messenger::RemoveOwner(this);
    engine::Messenger::AddListener<>("card_drawed", [this] { ResetCombo(); }, this);
    engine::Messenger::AddListener<>("card_move_from_site", [this] { ResetCombo(); }, this);
    engine::Messenger::AddListener<>("card_reversed", [this] { ResetCombo(); }, this);
    engine::Messenger::AddListener<>("FishPlayComboAnim", [this] { AddComboEventTimes(); }, this);
    EnsureHelpers();
    engine::Messenger::AddListener<>(QuorlyGame::EventDefine::PAUSE_GAME, [this] { SaveGameState(); }, this);
    engine::Messenger::AddListener<>("card_move_to_site", [] {}, this);
    engine::Messenger::AddListener<>(QuorlyGame::EventDefine::CONTINUE_GAME, [this] { OnContinueGame(); }, this);
    engine::Messenger::AddListener<int>(CommonEvent::CardStyleChange, [this](int index) { ChangeStyle(index); }, this);
    engine::Messenger::AddListener<>(CommonEvent::CardTypeChange, [this] { ChangeCardBackAsDifferentType(); }, this);
    if (!leftHandListener_) {
        engine::WeakRef<GamePlayControl> self(this);
        leftHandListener_ = ClientManager::Instance().leftHandChangeEvent.Add([self] {
            if (auto* c = self.Get()) c->ChangePortraitLayout();
        });
    }
}

void GamePlayControl::MakeDefaultLayout() {
    // Board units: columns 200 apart centred on the controller, the top row above them.
    allCardSlot.clear();
    for (int i = 0; i < 14; ++i) {
        auto* go = engine::GameObject::Create("CardSlot_" + std::to_string(i), transform());
        const int col = i % 7;
        go->transform()->SetLocalPosition({-600.0f + 200.0f * col, i < 7 ? 700.0f : 380.0f, 0});
        allCardSlot.push_back(go->transform());
    }
}

void GamePlayControl::CreateCards() {
    for (CardBase* c : deck)
        if (engine::WeakRef<CardBase>(c).Get()) engine::GameObject::Destroy(c->gameObject());
    deck.clear();
    for (int s = 0; s < 4; ++s) {
        for (int r = 1; r <= 13; ++r) {
            CardBase* card = CardBase::Create(uiCardsContainerGo->transform(), false);
            if (!card) return;  // the card template is broken (logged); start-up refuses such a build
            card->Init();
            card->SetCard(static_cast<CardSuit>(s), r, false);
            card->LoadCardBack();
            deck.push_back(card);
        }
    }
}

void GamePlayControl::ChangePortraitLayout() {
    if (allCardSlot.size() != 14) return;
    const bool left = ClientManager::Instance().mSettingData.leftHand == 1;
    if (cardDeck) cardDeck->SetParent(allCardSlot[left ? 0 : 6]);
    if (cardDraw) cardDraw->SetParent(allCardSlot[left ? 2 : 5]);
    for (std::size_t i = 0; i < cardSiteList.size(); ++i) cardSiteList[i]->SetParent(allCardSlot[i + (left ? 3 : 0)]);
    for (std::size_t i = 0; i < cardAnchorList.size(); ++i) cardAnchorList[i]->SetParent(allCardSlot[i + 7]);
    ResetHintCards();
}

void GamePlayControl::RefreshCards() {
    if (cardDeck) cardDeck->Refresh();
    if (cardDraw) cardDraw->Refresh();
    for (CardSite* s : cardSiteList) s->Refresh();
    for (CardAnchor* a : cardAnchorList) a->Refresh();
}

void GamePlayControl::ResetConfig() {
    comboIndex = 1;
    errorTapTimes = 0;
    cardCombo = 0;
    autoPlayEffectIndex = 0;
    cardFollow.Init();
}

bool GamePlayControl::CheckGameWin() {
    prepareSetWin = false;
    if (isWin) return true;
    if (cardSiteList.size() != 4) return false;
    for (CardSite* s : cardSiteList) {
        CardBase* top = s->GetTopCard();
        if (!top || top->rank != 13) return false;
    }
    isWin = true;
    if (uiAutoComplete && uiAutoComplete->IsShow()) uiAutoComplete->Show(false, nullptr);
    const int lastId = SolvableData::Instance().GetNormalRoundById(DataStatistics::Instance().lastPlayLevelId())
                           ? DataStatistics::Instance().lastPlayLevelId()
                           : 0;
    if (lastId != 0) {
        // A designed deal: the result screen books the win.
        prepareSetWin = true;
        GameManager::Instance().SaveWinTime();
    } else {
        SetWinData(false);
    }
    if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->mIsCanOpenPause = false;
    ResultAnimManager::Instance().PlayResultAnim();
    StopHintTimer();
    ResetAutoHintCardTimer();
    return true;
}

void GamePlayControl::PlayComboSound(CardSlot* cardSlot, CardBase* /*card*/) {
    engine::Routines::Start(this, DoPlayComboSound(engine::WeakRef<CardSlot>(cardSlot)));
}

engine::Routine GamePlayControl::DoPlayComboSound(engine::WeakRef<CardSlot> slot) {
    cardCombo += 1;
    int step = cardCombo % 6;
    if (step == 0) step = 6;
    char name[24];
    std::snprintf(name, sizeof name, "CardSiteIn%02d", step);
    const std::string sound = name;
    const float s = slot ? slot->cardMoveAddSpeed() : 0.0f;
    const float length = engine::AudioManager::Get().GetClipLength(sound);
    const float wait = std::max(0.1f, 0.2f / (0.55f / (1.05f - s)) - 0.5f * length);
    co_await engine::Wait::Seconds(wait);
    CheckPlayComboEvent(step);
    engine::AudioManager::Get().PlaySound(sound);
    if (auto* sm = ScheduleManager::Instance()) {
        auto handler = ScheduleUpdateHandler::Keyed(this, kComboTimerId, [this](float secs) { ResetCombo(secs); });
        sm->Off(handler);
        sm->Once(timer, handler);
    }
}

void GamePlayControl::CheckPlayComboEvent(int combo) {
    if (!autoPlaying && comboIndex <= 5 && combo >= std::max(1, comboIndex - errorTapTimes % 3))
        engine::Messenger::Broadcast(GameEvent::PlayCombo);
    errorTapTimes = 0;
}

void GamePlayControl::AddComboEventTimes() {
    if (comboIndex == 1) comboIndex = 3;
    else if (comboIndex == 3) comboIndex = 5;
    else if (comboIndex == 5) comboIndex = 6;
}

void GamePlayControl::ResetCombo() {
    if (!autoPlaying) cardCombo = 0;
}

void GamePlayControl::ResetCombo(float /*seconds*/) {
    engine::Log::Debug("combo window over");
    ResetCombo();
}

void GamePlayControl::UndoMove() {
    if (autoPlaying || isWin) return;
    auto move = MoveHistory::Instance().Pop();
    auto& gm = GameManager::Instance();
    if (!move) {
        if (!gm.InfiniteProps()) {
            gm.AddUndoProp(1, "coin");
            engine::Messenger::Broadcast(GameEvent::UpdatePropUI);
        }
        Helper::ShowTipsPopup("No moves to undo", false);
        return;
    }
    hintFrom = nullptr;
    hintTo = nullptr;
    engine::Messenger::Broadcast(GameEvent::DoUndoMove);
    engine::AudioManager::Get().PlaySound("RecallCard");
    CardSlot* target = MoveRule::Instance().Slot(move->to);
    if (!target) return;
    if (move->score != 0) {
        gm.MinusScore(move->score);
        if (CardBase* top = target->GetTopCard()) top->ShowScore(-move->score);
    }
    target->ReverseMove(*move);
}

void GamePlayControl::PlayShowHintAni(const std::vector<CardBase*>& cards, CardSlot* target, bool isAuto) {
    if (cards.empty()) return;
    CardBase* first = cards.front();
    // 1. The frame covers the cards: a card's size, 90 taller and 45 lower for each further card.
    const float extra = static_cast<float>(cards.size() - 1);
    engine::Vector3 local = first->transform()->localPosition();
    local.y -= 45.0f * extra;
    auto* parent = first->transform()->parent();
    const engine::Vector3 at = parent ? parent->TransformPoint(local) : local;
    if (uiHint) {
        uiHint->Show(true, isAuto);
        // The frame is sized in table units, so it takes the table's scale (which the
        // table's layout sets for the screen).
        if (engine::Transform* hintParent = uiHint->transform()->parent()) {
            const float parentScale = hintParent->lossyScale().x;
            if (parentScale != 0) uiHint->transform()->SetLocalScale(transform()->lossyScale() / parentScale);
        }
        uiHint->SetSize(CardBase::width, CardBase::height + 90.0f * extra);
    }
    if (target && newHint) {
        // 2. A player's request: asking again for the same hint gives the spent prop back.
        newHint = false;
        CardBase* to = target->GetTopCard();
        const bool same = hintFrom == first && hintTo == to;
        hintFrom = first;
        hintTo = to;
        auto& gm = GameManager::Instance();
        if (same && !gm.InfiniteProps()) {
            gm.AddHintProp(1, "coin");
            engine::Messenger::Broadcast(GameEvent::UpdatePropUI);
        }
        // 3. During the prop guide the frame and the cards show above the guide's mask,
        // and the hint repeats until the player taps a card.
        const auto panels = UIManager::Instance().ActivePanels();
        if (std::find(panels.begin(), panels.end(), UIPanelType::PropGuide) != panels.end()) {
            auto lift = [this](engine::GameObject* go, int order, bool touches) {
                for (engine::Component* c : AddCanvas(go, "UI2", order, touches)) liftedCanvases_.emplace_back(c);
            };
            if (uiHint) lift(uiHint->gameObject(), 2, true);
            lift(first->gameObject(), 2, true);
            if (to) lift(to->gameObject(), 1, false);
            if (maxHintAnimationLoopTimes != -1) defaultMaxHintTimes = maxHintAnimationLoopTimes;
            maxHintAnimationLoopTimes = -1;
            engine::Messenger::RemoveOwner(&defaultMaxHintTimes);
            engine::Messenger::AddListener<>(GameEvent::TapCard, [this] { FinishHintGuide(); }, &defaultMaxHintTimes);
        }
    }
    // 4. Place the frame; an automatic hint only frames the cards.
    if (uiHint) uiHint->SetPosition(at);
    if (isAuto || !target) return;
    // 5. Copies of the cards fly to where they would go, the frame with them.
    const bool guide = maxHintAnimationLoopTimes == -1;
    for (CardBase* card : cards) {
        CardBase* copy = card->Duplicate(true);
        if (target == cardDraw) copy->Flip(true, 0);
        if (guide)
            for (engine::Component* c : AddCanvas(copy->gameObject(), "UI2", 3, true)) liftedCanvases_.emplace_back(c);
        hintCards.push_back(copy);
    }
    hintCtrl.sourceSlot = target;
    engine::WeakRef<GamePlayControl> self(this);
    hintCtrl.HintMove(hintCards, uiHint ? uiHint->gameObject() : nullptr, [self](HintMoveCtrl::State) {
        if (auto* c = self.Get()) c->ResetHintCards();
    });
}

void GamePlayControl::ResetHintCards() {
    if (hintCtrl.IsProtect()) return;
    try {
        // The copies fade out and go; the frame hides at once.
        for (CardBase* copy : hintCards) {
            engine::WeakRef<CardBase> ref(copy);
            if (!ref) continue;
            engine::CanvasGroup* group = copy->canvasGroup();
            if (!group) group = copy->gameObject()->AddComponent<engine::CanvasGroup>();
            engine::WeakRef<engine::CanvasGroup> g(group);
            engine::Tween::To([g] { return g ? g->alpha : 0.0f; }, [g](float a) { if (g) g->alpha = a; }, 0.0f, 0.25f);
            QuorlyGame::Utils::WaitFor(0.3f, [ref] {
                if (CardBase* c = ref.Get()) engine::GameObject::Destroy(c->gameObject());
            });
        }
        hintCards.clear();
        hintCtrl.Clear();
        if (uiHint) uiHint->Show(false, true);
    } catch (const std::exception& e) {
        engine::Log::Error("error!!! ", e.what());
        if (uiHint) uiHint->Show(false, true);
    }
}

engine::Task<void> GamePlayControl::FinishHintGuide() {
    maxHintAnimationLoopTimes = defaultMaxHintTimes;
    engine::Messenger::RemoveOwner(&defaultMaxHintTimes);
    engine::WeakRef<GamePlayControl> self(this);
    co_await engine::Wait::Seconds(0.3);
    if (!self) co_return;
    for (auto& ref : liftedCanvases_)
        if (engine::Component* c = ref.Get()) engine::GameObject::Destroy(c);
    liftedCanvases_.clear();
}

void GamePlayControl::ResetAutoHintCardTimer() {
    lastInputTimeStamp = QuorlyGame::Utils::GetUnixTime();
    if (!autoPlaying) ResetHintCards();
}

// ---------------------------------------------------------------------------
// Helpers, frame hooks

void GamePlayControl::EnsureHelpers() {
    if (!dealCardAni) dealCardAni = gameObject()->AddComponent<DealCardsAni>();
    if (!uiAutoComplete) {
        engine::Transform* host = transform()->parent() ? transform()->parent() : transform();
        auto rect = std::make_unique<engine::RectTransform>();
        auto* go = engine::GameObject::Create("UIAutoComplete", host, std::move(rect));
        uiAutoComplete = go->AddComponent<UIAutoComplete>();
        go->SetActive(false);
    }
}

void GamePlayControl::Start() { ResultAnimManager::Instance().Init(); }

void GamePlayControl::Update() {
    hintCtrl.OnUpdate();
#ifdef MARLUNE_DEVTOOLS
    // Developer shortcut: the auto-complete prompt, even with face-down cards left.
    if (engine::Input::keyDownThisFrame('G')) ShowAutoComplete();
#endif
}

void GamePlayControl::LateUpdate() {
    // The saved deal follows the table after every move, so that whatever frame the
    // app is killed in, the deal resumes as it was after the last completed move.
    if (!InPlay() || !GameManager::Instance().Initialized()) return;
    if (GameManager::Instance().GameData().moveNum != savedMoveNum_) SaveHistory();
}

void GamePlayControl::OnEnable() {
    engine::Messenger::AddListener<>(GameEvent::OperateInGame, [this] { StopHintAnimation(); }, &hintCards);
    engine::Messenger::AddListener<>(GameEvent::GameUIHide, [this] { StopHintAnimation(); }, &hintCards);
}

void GamePlayControl::OnDisable() { engine::Messenger::RemoveOwner(&hintCards); }

// ---------------------------------------------------------------------------
// The deal

void GamePlayControl::ShowCards() {
    if (uiCardsContainerGo) uiCardsContainerGo->SetActive(true);
    for (CardBase* c : deck) c->Show(true);
}

void GamePlayControl::ResetCardsState() {
    comboIndex = 1;
    for (CardBase* c : deck) {
        c->transform()->SetPosition({});
        c->Flip(false, 0);
        c->SetSlot(nullptr);
        c->SetIdle();
    }
}

bool GamePlayControl::ResumeGame() {
    isGiveUp = false;
    // The old idle routine stops before the load or the deal starts the new one
    // (the dealing routine starts it at once; stopping it afterwards would leave
    // the deal without idle hints).
    StopHintTimer();
    ResetAutoHintCardTimer();
    bool dealt = false;
    if (LoadGame()) {
        ResetConfig();
    } else {
        AutoStartGame();
        dealt = true;
    }
    return dealt;
}

void GamePlayControl::AutoStartGame() {
    GameManager::Instance().SetGameStartReason(Assets::Scripts::Game::Data::GameReason::REASON_HOME);
    StartNewGame();
}

void GamePlayControl::StartNewGame() {
    ResetConfig();
    const auto now = engine::CalendarClock::LocalNow();
    gameDateTime = {now.year, now.month, now.day};
    auto& data = SolvableData::Instance();
    const auto type = GameController::Instance().mLevelType;
    std::optional<CardSolvableRound> round;
    if (type == QuorlyGame::Define::LevelType::HARD) round = data.GetHardLevelRound();
    else if (type == QuorlyGame::Define::LevelType::DAILY) round = data.GetDailyChallengeRound();
    else round = data.GetNormalRoundByOrder();
    if (!round) {
        engine::Log::Error("GamePlayControl: no deal to start for level type ", EnumName(type));
        return;
    }
    engine::Messenger::Broadcast<int, QuorlyGame::Define::LevelType>(QuorlyGame::EventDefine::START_GAME,
                                                                     round->levelId, type);
    engine::Routines::Start(this, DoStartNewGame(round, 0));
    auto& client = ClientManager::Instance();
    client.mGameEventData.deadTimes = 0;
    client.SaveGameEventData();
}

engine::Routine GamePlayControl::DoStartNewGame(std::optional<CardSolvableRound> round, int startType) {
    ResetAutoHintCardTimer();
    loading_ = false;
    ResetTable();
    // Started on the reset table (dealing, clock stopped), so that its first look
    // does not take the last deal's running clock for play in this one.
    RestartHintTimer();
    CreateCards();
    // Cards still in flight were destroyed with the old table without finishing
    // their moves: nothing is moving on the new one.
    cardIsMovingCount = 0;
    std::vector<CardBase*> cards;
    if (round && round->levelType == QuorlyGame::Define::LevelType::CUSTOM) {
        for (const CardSolvableItem& item : round->cardBaseList) {
            for (CardBase* c : deck)
                if (c->suit == item.suit && c->rank == item.rank &&
                    std::find(cards.begin(), cards.end(), c) == cards.end()) {
                    cards.push_back(c);
                    break;
                }
        }
    } else {
        cards = deck;
        QuorlyGame::Utils::ShuffleBySeed(round ? round->levelId : 0, cards);
    }
    for (CardSite* s : cardSiteList) s->Clear();
    for (CardAnchor* a : cardAnchorList) a->Clear();
    GameManager::Instance().Save(std::string());
    ClientManager::Instance().SetCurLevelState(-1);
    savedMoveNum_ = -1;
    savedHistoryJson_.clear();
    dealCardAni->StartDeal(cards, cardDeck, cardAnchorList, round, startType);
    while (!dealCardAni->finish()) co_await engine::Wait::NextFrame();
    for (CardAnchor* a : cardAnchorList) a->SetRefresh();
    cardDeck->SetRefresh();
    MoveHistory::Instance().Clear();
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::START_GAME_ANIM_FINISHED);
    autoPlaying = false;
    SaveHistory();
}

void GamePlayControl::RestartGame() {
    ResetConfig();
    if (uiAutoComplete && uiAutoComplete->IsShow()) uiAutoComplete->Show(false, nullptr);
    const auto& stats = DataStatistics::Instance();
    std::optional<CardSolvableRound> round;
    if (stats.lastPlayLevelType() != QuorlyGame::Define::LevelType::CUSTOM)
        round = SolvableData::Instance().GetNormalRoundById(stats.lastPlayLevelId());
    if (!round) return;  // custom levels are not built in this game yet
    GameManager::Instance().SetGameStartReason(Assets::Scripts::Game::Data::GameReason::REASON_REPEAT);
    engine::Messenger::Broadcast<int, QuorlyGame::Define::LevelType>(QuorlyGame::EventDefine::START_GAME,
                                                                     stats.lastPlayLevelId(), stats.lastPlayLevelType());
    GameController::Instance().IsInterstitial = true;
    StopHintTimer();
    ResetAutoHintCardTimer();
    // No interstitial is shown in this build; the replay is dealt at once (and starts its idle routine).
    engine::Routines::Start(this, DoStartNewGame(round, 1));
}

std::optional<CardSolvableRound> GamePlayControl::GetCurrentRound() const {
    const auto& stats = DataStatistics::Instance();
    if (stats.lastPlayLevelType() == QuorlyGame::Define::LevelType::CUSTOM) return std::nullopt;
    return SolvableData::Instance().GetNormalRoundById(stats.lastPlayLevelId());
}

void GamePlayControl::SetGameFail() {
    TotalStats::Instance().SetGameStats(ClientManager::Instance().mSettingData.draw3, false, 0, 0, 0);
}

void GamePlayControl::ResetTable() {
    isWin = false;
    autoPlaying = true;
    gameInit = false;
    auto& gm = GameManager::Instance();
    gm.Pause();
    gm.Reset();
    cardDraw->Clear();
    cardDeck->Clear();
    ResetCardsState();
}

void GamePlayControl::ClearPuzzle() {
    ResetTable();
    SetEmptyHistory();
}

void GamePlayControl::SetWinData(bool isSave) {
    // One commit of the store: the cleared deal, the statistics and the level, or none of
    // them (a caller that books more of the win holds its own transaction around this).
    engine::PlayerPrefs::Transaction booking;
    SetEmptyHistory();
    auto& gm = GameManager::Instance();
    gm.Pause();
    gm.SetWin();
    const auto& record = gm.GameData();
    const int score = isSave ? record.score : 0;
    TotalStats::Instance().SetGameStats(ClientManager::Instance().mSettingData.draw3, true, score,
                                        isSave ? record.moveNum : 0, isSave ? record.timeElapse : 0);
    if (DataStatistics::Instance().lastPlayLevelType() != QuorlyGame::Define::LevelType::DAILY) {
        auto task = ClientManager::Instance().AddLevelID(1);
        (void)task;
    }
}

// ---------------------------------------------------------------------------
// Hints and the idle timer

void GamePlayControl::ShowHint() {
    newHint = true;
    StopHintAnimation();
    StartHintAnimation();
    DoShowHint(false);
}

void GamePlayControl::StartHintAnimation() {
    curHintAnimationLoopTimes = 1;
    hintAnimLoop = true;
    if (auto* sm = ScheduleManager::Instance())
        sm->On(hintAnimationInternal,
               ScheduleUpdateHandler::Keyed(this, kHintLoopTimerId, [this](float secs) { LoopHintAnimation(secs); }),
               2147483647);
}

void GamePlayControl::StopHintAnimation() {
    hintAnimLoop = false;
    if (auto* sm = ScheduleManager::Instance()) sm->Off(ScheduleUpdateHandler::Keyed(this, kHintLoopTimerId, nullptr));
}

void GamePlayControl::LoopHintAnimation(float /*seconds*/) {
    DoShowHint(false);
    ++curHintAnimationLoopTimes;
    if (maxHintAnimationLoopTimes != -1 && curHintAnimationLoopTimes >= maxHintAnimationLoopTimes) StopHintAnimation();
}

void GamePlayControl::DoShowHint(bool isAuto) {
    if (uiHint && uiHint->gameObject()->activeSelf()) return;
    if (autoPlaying) return;
    ShowSmartMoveHint(isAuto, false);
}

bool GamePlayControl::ShowSmartMoveHint(bool isAuto, bool onlyForTest) {
    const bool draw3 = ClientManager::Instance().mSettingData.draw3 == 1;
    if (auto found = SmartMoveSearch::Find(draw3)) {
        if (onlyForTest) return true;
        if (found->shineStock) {
            const auto at = cardDeck->GetEmptyPosition(1).front();
            PlayShiningHintAni(CardBase::width, CardBase::height, at.x, at.y, at.z, draw3 ? isAuto : true);
        } else {
            PlayShowHintAni(found->cards, found->target, isAuto);
        }
        return true;
    }
    if (onlyForTest) return false;
    if (cardDeck->Count() > 0) {
        PlayShowHintAni({cardDeck->GetTopCard()}, cardDraw, isAuto);
    } else if (cardDraw->Count() > 0) {
        const auto at = cardDeck->GetEmptyPosition(1).front();
        PlayShiningHintAni(CardBase::width, CardBase::height, at.x, at.y, at.z, false);
    } else if (!isAuto) {
        NoMoreMove(false);
    }
    return false;
}

void GamePlayControl::PlayShiningHintAni(float /*width*/, float /*height*/, float x, float y, float z, bool isAuto) {
    if (!uiHint) return;
    uiHint->SetPosition({x, y, z});
    uiHint->Show(true, isAuto);
}

void GamePlayControl::SetAutoHintSwitch(bool isOn) {
    StopHintTimer();
    if (isOn) RestartHintTimer();
    else ResetAutoHintCardTimer();
}

void GamePlayControl::SettingAutoHintSwitch(bool isOn) {
    SetAutoHintSwitch(isOn);
    QuorlyGame::TAEvent::UserSet("auto_hint", isOn);
}

void GamePlayControl::OnContinueGame() { RestartHintTimer(); }

void GamePlayControl::ChangeStyle(int index) {
    for (CardBase* c : deck) {
        c->SetStyle(index);
        c->LoadCardFront();
        c->LoadCardBack();
    }
}

void GamePlayControl::ChangeCardBackAsDifferentType() {
    for (CardBase* c : deck) c->LoadCardBack();
}

void GamePlayControl::StopHintTimer() { engine::Routines::StopTag(this, kHintTimerTag); }

void GamePlayControl::RestartHintTimer() {
    StopHintTimer();
    engine::Routines::Start(this, CheckHintTimer(), kHintTimerTag);
}

engine::Routine GamePlayControl::CheckHintTimer() {
    bool first = true;
    auto& client = ClientManager::Instance();
    const std::int64_t delay = client.mGameEventData.completeDeals != 0 ? 4 : 3;
    lastInputTimeStamp = QuorlyGame::Utils::GetUnixTime();
    while (true) {
        const bool active = !GameManager::Instance().pause() && !autoPlaying;
        if (active) first = false;
        const bool busy = !(UIManager::Instance().OnlyGameUI() && cardIsMovingCount == 0 && !hintAnimLoop) ||
                          GuideController::Instance().doingGuide;
        const std::int64_t now = QuorlyGame::Utils::GetUnixTime();
        if (busy) {
            lastInputTimeStamp = now;
            longTimeNoOperateFlag = false;
        } else if ((first || active) && now - lastInputTimeStamp > delay) {
            lastInputTimeStamp = now;
            if (client.mGameEventData.completeDeals == 0) DoShowHint(true);
            if (!longTimeNoOperateFlag) {
                longTimeNoOperateFlag = true;
                engine::Messenger::Broadcast(GameEvent::LongTimeNoOperateInGame);
            }
        }
        co_await engine::Wait::Seconds(1);
    }
}

// ---------------------------------------------------------------------------
// Dead game, magic wand and auto-complete

bool GamePlayControl::CheckHaveNextMove() {
    return SmartMoveSearch::HaveNextMove(ClientManager::Instance().mSettingData.draw3 == 1);
}

void GamePlayControl::NoMoreMove(bool isAuto) {
    if ((uiAutoComplete && uiAutoComplete->IsShow()) || isWin) return;
    // The quick search above knows only some kinds of move (not a foundation card
    // brought back down for a waste card, nor part of a run): the table counts as
    // dead only once the solver has proved that no sequence of legal moves wins it.
    // It works on a copy of the table on the engine's worker, so the frame never
    // waits; its answer comes back on the main thread.
    const bool draw3 = ClientManager::Instance().mSettingData.draw3 == 1;
    TableSolver::Table table = SmartMoveSearch::Capture(draw3);
    std::string key = table.Key();
    if (key == deadKey_) {
        if (deadPending_) {
            deadAuto_ = deadAuto_ && isAuto;
        } else if (deadVerdict_ == TableSolver::Verdict::NotWinnable) {
            OnTableDead(isAuto);
        }
        return;
    }
    deadKey_ = key;
    deadPending_ = true;
    deadAuto_ = isAuto;
    deadVerdict_ = TableSolver::Verdict::Unknown;
    engine::WeakRef<GamePlayControl> self(this);
    engine::Background::Run<TableSolver::Result>(
        [table = std::move(table), budget = deadTableNodeBudget] { return TableSolver::Solve(table, budget); },
        [self, key = std::move(key)](TableSolver::Result result) {
            if (auto* c = self.Get()) c->OnDeadVerdict(key, result);
        });
}

void GamePlayControl::OnDeadVerdict(const std::string& key, TableSolver::Result result) {
    if (key != deadKey_) return;  // asked again about another table meanwhile
    deadPending_ = false;
    deadVerdict_ = result.verdict;
    engine::Log::Info("No quick move left; the solver finds the table ", TableSolver::VerdictName(result.verdict),
                      " (", result.nodes, " positions)");
    if (result.verdict != TableSolver::Verdict::NotWinnable) return;
    // Only the table that was proved dead, and only while nothing has changed it.
    const bool draw3 = ClientManager::Instance().mSettingData.draw3 == 1;
    if (SmartMoveSearch::Capture(draw3).Key() != key) return;
    if ((uiAutoComplete && uiAutoComplete->IsShow()) || isWin) return;
    OnTableDead(deadAuto_);
}

void GamePlayControl::OnTableDead(bool isAuto) {
    auto& gm = GameManager::Instance();
    gm.GameData().deadTimes += 1;
    engine::Log::Info("game_dead unsolve_data: ", GetGameLayoutData());
    if (isAuto || autoPlaying || ResultAnimManager::Instance().mIsResultAnimPlay) return;
    UIManager::Instance().Show(UIPanelType::NoMoreMove);
}

std::string GamePlayControl::GetCardString(const CardBase* card) {
    return std::to_string(static_cast<int>(card->suit)) + (card->flip ? "-" : "_") + std::to_string(card->rank);
}

std::string GamePlayControl::GetGameLayoutData() const {
    std::string out;
    for (std::size_t i = 0; i < cardSiteList.size(); ++i) {
        if (i) out += ",";
        CardBase* top = cardSiteList[i]->GetTopCard();
        out += top ? GetCardString(top) : " ";
    }
    for (CardAnchor* column : cardAnchorList) {
        out += "|";
        if (column->cardStack.empty()) out += " ";
        for (std::size_t i = 0; i < column->cardStack.size(); ++i) {
            if (i) out += ",";
            out += GetCardString(column->cardStack[i]);
        }
    }
    return out;
}

std::vector<CardBase*> GamePlayControl::GetStreakCard(const CardBase* card, const std::vector<CardBase*>& cards,
                                                      bool isUp, bool sameSuit) {
    std::vector<CardBase*> out;
    const int want = card->rank + (isUp ? 1 : -1);
    for (CardBase* c : cards) {
        const bool suitOk = sameSuit ? c->suit == card->suit : !c->IsSameColor(*card);
        if (suitOk && c->rank == want) out.push_back(c);
    }
    return out;
}

CardBase* GamePlayControl::GetMagicCard() const {
    std::vector<CardBase*> hidden, reserve;
    for (CardAnchor* column : cardAnchorList)
        for (CardBase* c : column->cardStack)
            if (!c->flip) hidden.push_back(c);
    if (hidden.empty()) return nullptr;
    reserve = cardDeck->cardStack;
    reserve.insert(reserve.end(), cardDraw->cardStack.begin(), cardDraw->cardStack.end());
    // 1. How far each column's face-up run could grow from the stock and waste.
    std::vector<CardBase*> reach;
    for (CardAnchor* column : cardAnchorList) {
        CardList run = column->GetFlippedCards();
        if (run.empty()) continue;
        CardBase* v = run.front();
        for (int guard = 0; guard < 13; ++guard) {
            auto next = GetStreakCard(v, reserve, true, false);
            if (next.empty()) break;
            v = next.front();
        }
        reach.push_back(v);
    }
    // 2. A hidden card that fits a column top and is itself reachable.
    CardBase* fallback = nullptr;
    for (CardAnchor* column : cardAnchorList) {
        CardBase* top = column->GetTopCard();
        if (!top) continue;
        auto fits = GetStreakCard(top, hidden, false, false);
        if (fits.empty()) continue;
        CardBase* x = fits.front();
        if (!GetStreakCard(x, reach, false, false).empty()) return x;
        if (GetStreakCard(x, hidden, false, false).size() <= 1) fallback = x;
    }
    // 3. A hidden card that is the next of a foundation and frees a column top.
    for (CardSite* site : cardSiteList) {
        CardBase* f = site->GetTopCard();
        if (!f) continue;
        auto next = GetStreakCard(f, hidden, true, true);
        if (next.empty()) continue;
        CardBase* y = next.front();
        for (CardAnchor* column : cardAnchorList) {
            CardBase* top = column->GetTopCard();
            if (top && top->suit == y->suit && top->rank == y->rank + 1) return y;
        }
    }
    return fallback ? fallback : hidden.front();
}

void GamePlayControl::ShowMagicWandEffect() {
    CardBase* card = GetMagicCard();
    if (!card) return;
    engine::Routines::Start(this, PlayMagicCardMove(engine::WeakRef<CardBase>(card)));
}

engine::Routine GamePlayControl::PlayMagicCardMove(engine::WeakRef<CardBase> ref) {
    co_await engine::Wait::Seconds(1);
    CardBase* card = ref.Get();
    if (!card || !card->slot) co_return;
    CardSlot* source = card->slot;
    auto& stack = source->cardStack;
    auto it = std::find(stack.begin(), stack.end(), card);
    if (it == stack.end()) co_return;
    const int index = static_cast<int>(it - stack.begin());
    const bool faceUp = card->flip;
    stack.erase(it);
    MoveHistory::Instance().Add(Move::CreateMove(source->anchorIndex(), 5, 1, false, 0, false, index, faceUp));
    engine::WeakRef<CardDraw> waste(cardDraw);
    cardDraw->SmartMove(
        {card}, source,
        [this, waste] {
            ResetHintCards();
            if (CardDraw* w = waste.Get()) w->SetRefresh();
        },
        false, engine::Ease::OutQuad, 1.0f);
    engine::WeakRef<CardSlot> src(source);
    co_await engine::Wait::Seconds(0.4);
    if (CardSlot* s = src.Get()) s->SetRefresh();
    co_await engine::Wait::Seconds(0.6);
    CheckGamePoint();
}

bool GamePlayControl::CheckGamePoint() {
    // Nothing is offered before a deal is on the table.
    if (isWin || autoPlaying || gameInit) return false;
    for (CardAnchor* column : cardAnchorList)
        if (column->HaveUnflipCard()) return false;
    if (!AutoCompletePlayable()) return false;
    if (ClientManager::Instance().mSettingData.autoFollow == 1) {
        ToAutoPlay();
    } else if (uiAutoComplete) {
        uiAutoComplete->Show(true, [this](bool ok) {
            if (ok) ToAutoPlay();
        });
    }
    StopHintTimer();
    ResetAutoHintCardTimer();
    return true;
}

void GamePlayControl::ShowAutoComplete() {
    if (!uiAutoComplete) return;
    uiAutoComplete->Show(true, [this](bool ok) {
        if (!ok) return;
        autoPlayOrder_.clear();  // the developer's shortcut takes the cards as they come
        if (!autoPlaying) cardCombo = 0;
        autoPlaying = true;
        engine::Routines::Start(this, DoAutoPlaying());
    });
    StopHintTimer();
    ResetAutoHintCardTimer();
}

bool GamePlayControl::AutoCompletePlayable() const {
    // Auto-complete takes each card straight from where it lies; it may do so only
    // for cards that legal play could take in the same order (in draw 3 a stock or
    // waste card must be one the draw cycle brings to the waste's top). Otherwise
    // the table is left to the player.
    const bool draw3 = ClientManager::Instance().mSettingData.draw3 == 1;
    return TableSolver::AutoCompletePlayable(SmartMoveSearch::Capture(draw3));
}

void GamePlayControl::ToAutoPlay() {
    if (autoPlaying || isWin) return;
    // Planned on the table as it is now: it may have changed while the prompt was up.
    const bool draw3 = ClientManager::Instance().mSettingData.draw3 == 1;
    auto order = TableSolver::AutoCompleteOrder(SmartMoveSearch::Capture(draw3));
    if (!order) {
        engine::Log::Info("Auto-complete cannot finish this table by legal moves; it is left to the player");
        return;
    }
    autoPlayOrder_ = std::move(*order);
    SaveHistory();
    if (!autoPlaying) cardCombo = 0;
    autoPlaying = true;
    engine::Routines::Start(this, DoAutoPlaying());
}

engine::Routine GamePlayControl::DoAutoPlaying() {
    GameManager::Instance().SaveLastMoveGameData();
    engine::Messenger::Broadcast(GameEvent::GameWinAutoCard);
    cardCombo = 0;
    co_await engine::Wait::Seconds(0.24);
    int soundIndex = 0;
    std::size_t planned = 0;
    auto& rule = MoveRule::Instance();
    while (!isWin) {
        CardBase* card = nullptr;
        if (autoPlayOrder_.empty()) {
            card = rule.FindNextFinishCard();
        } else if (planned < autoPlayOrder_.size()) {
            const int code = autoPlayOrder_[planned];
            card = rule.FindCard(code % 13 + 1, static_cast<CardSuit>(code / 13));
        }
        if (!card) {
            CheckGameWin();
            if (!isWin) co_await engine::Wait::Seconds(0.1);
            continue;
        }
        CardSlot* source = card->slot;
        CardSlot* site = nullptr;
        if (rule.TestSmartMoveSite(card, source, site)) {
            auto& stack = source->cardStack;
            const int index = static_cast<int>(std::find(stack.begin(), stack.end(), card) - stack.begin());
            card->Flip(true, 0);
            MoveHistory::Instance().Add(Move::CreateMove(source->anchorIndex(), site->anchorIndex(), 1, false, 0, false,
                                                         index, true));
            const int score = MoveHistory::Instance().Get().back().score;
            ++autoPlayEffectIndex;
            engine::WeakRef<CardBase> ref(card);
            site->SmartMove(
                {card}, source,
                [ref, score] {
                    if (CardBase* c = ref.Get(); c && score != 0) c->ShowScore(score);
                },
                true, engine::Ease::OutQuad, 0.98f);
            stack.erase(std::remove(stack.begin(), stack.end(), card), stack.end());
            source->SetRefresh();
            site->SetCardMoveAddSpeed(std::min(site->cardMoveAddSpeed() + 0.1f, 0.5f));
            if (soundIndex % 3 == 0) PlayComboSound(site, card);
            ++soundIndex;
            ++planned;
        }
        co_await engine::Wait::Seconds(0.1);
    }
}

void GamePlayControl::SetCardFollow() {
    cardFollow.CardFollowStack(cardSiteList, cardAnchorList, cardDraw);
}

// ---------------------------------------------------------------------------
// The saved deal

namespace {

constexpr const char* kDateKey = "SaveHistory_DateTime";

std::string PileKey(const CardSlot* pile) { return "SaveHistory_" + pile->type(); }

// A stored text value (the store keeps texts as JSON strings); empty when absent. Text
// that is not a JSON string is kept aside and reads as empty.
std::string StoredText(const std::string& key, bool* damaged = nullptr) {
    const std::string raw = DataStorage::Instance().GetData(key);
    if (raw.empty()) return {};
    std::string text, error;
    if (!RecordJson::Read(raw, text, JsonForm::TypedConverter, error)) {
        CorruptRecord::Keep(key, raw, error);
        if (damaged) *damaged = true;
        return {};
    }
    return text;
}

std::string FormatDate(const engine::LocalDateTime& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month, d.day, d.year);
    return buf;
}

// "MM/dd/yyyy" exactly, a real calendar day.
std::optional<engine::LocalDateTime> ParseDate(const std::string& text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const int m = std::stoi(text.substr(0, 2)), d = std::stoi(text.substr(3, 2)), y = std::stoi(text.substr(6, 4));
    const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                          std::chrono::day(static_cast<unsigned>(d))};
    if (!ymd.ok()) return std::nullopt;
    engine::LocalDateTime out;
    out.year = y;
    out.month = m;
    out.day = d;
    return out;
}

}  // namespace

// The texts of a saved deal, checked to form one whole table before anything is restored.
struct GamePlayControl::SavedTable {
    std::string record;
    std::string stock, waste;
    std::vector<std::string> sites, columns;
    engine::LocalDateTime date;
    int levelId = -1;
    QuorlyGame::Define::LevelType levelType = QuorlyGame::Define::LevelType::EMPTY;
};

bool GamePlayControl::GetIsLoadSameLevel() const {
    Assets::Scripts::Game::Data::GameData record;
    std::vector<std::string> problems;
    std::string error;
    if (auto j = RecordJson::Parse(GameManager::Instance().Load(), error))
        RecordJson::ReadFields(*j, record, JsonForm::TypedConverter, problems);
    return IsSameLevel(record);
}

bool GamePlayControl::IsSameLevel(const Assets::Scripts::Game::Data::GameData& record) const {
    const auto& stats = DataStatistics::Instance();
    // The deal the saved record names; the last deal started when it names none.
    const bool named = record.levelType != QuorlyGame::Define::LevelType::EMPTY && record.levelId >= 0;
    const auto savedType = named ? record.levelType : stats.GetLastLevelType();
    const int savedId = named ? record.levelId : stats.lastPlayLevelId();
    const auto type = GameController::Instance().mLevelType;
    if (savedType != type) return false;
    if (type == QuorlyGame::Define::LevelType::DAILY) {
        auto& client = ClientManager::Instance();
        return client.mDailyChallengeData.GetDailyChallengeLevelId(client.GetChallengeParam()) == savedId;
    }
    return true;
}

void GamePlayControl::SaveHistory() {
    // Every key is written first and the store flushed once: the store saves all its
    // keys in one transaction, so a kill never leaves piles of two different moments.
    auto& client = ClientManager::Instance();
    client.SetCurLevelState(0);
    auto& gm = GameManager::Instance();
    const auto& stats = DataStatistics::Instance();
    gm.SetDealIdentity(stats.lastPlayLevelId(), stats.lastPlayLevelType());
    auto record = gm.GameData();
    record.timeElapse = gm.GetTimeElapse();
    auto& store = DataStorage::Instance();
    store.DefaultSave("GameData", record);
    for (CardAnchor* a : cardAnchorList) store.DefaultSave(PileKey(a), a->ToJsonString());
    for (CardSite* site : cardSiteList) store.DefaultSave(PileKey(site), site->ToJsonString());
    store.DefaultSave(PileKey(cardDraw), cardDraw->ToJsonString());
    store.DefaultSave(PileKey(cardDeck), cardDeck->ToJsonString());
    store.DefaultSave(kDateKey, FormatDate(gameDateTime));
    engine::PlayerPrefs::Save();
    savedMoveNum_ = record.moveNum;
    savedHistoryJson_ = MoveHistory::Instance().ToJsonString();
}

void GamePlayControl::SaveGameState() {
    GameManager::Instance().Pause();
    if (InPlay()) SaveHistory();
    StopHintTimer();
    ResetAutoHintCardTimer();
}

void GamePlayControl::SetEmptyHistory() {
    ClientManager::Instance().SetCurLevelState(-1);
    auto& store = DataStorage::Instance();
    const std::string empty;
    for (CardAnchor* a : cardAnchorList) store.DefaultSave(PileKey(a), empty);
    for (CardSite* site : cardSiteList) store.DefaultSave(PileKey(site), empty);
    store.DefaultSave(PileKey(cardDraw), empty);
    store.DefaultSave(PileKey(cardDeck), empty);
    store.DefaultSave(kDateKey, empty);
    store.DefaultSave(MoveHistory::saveDataName, empty);
    store.Save("GameData", empty);
    savedMoveNum_ = -1;
    savedHistoryJson_.clear();
}

std::shared_ptr<GamePlayControl::SavedTable> GamePlayControl::ReadSavedTable(bool markInitialized) {
    auto& gm = GameManager::Instance();
    std::string record = gm.Load();
    if (record == "\"\"") record.clear();  // cleared with the empty text
    // The deal record says which deal it is; records of older builds do not, and then
    // the play statistics tell.
    Assets::Scripts::Game::Data::GameData parsedRecord;
    std::string why;
    bool recordRead = false;
    if (!record.empty()) {
        std::vector<std::string> problems;
        auto j = RecordJson::Parse(record, why);
        if (!j || !RecordJson::ReadFields(*j, parsedRecord, JsonForm::TypedConverter, problems)) {
            if (why.empty()) why = "not a JSON object";
            why = "deal record: " + why;
        } else {
            recordRead = true;
            CorruptRecord::KeepFields("GameData", record, problems);
        }
    }
    if (!IsSameLevel(parsedRecord) || record.empty()) {
        if (markInitialized) gm.SetInitialized(true);
        return nullptr;
    }
    auto saved = std::make_shared<SavedTable>();
    saved->record = record;
    saved->levelId = parsedRecord.levelId;
    saved->levelType = parsedRecord.levelType;
    // A missing pile (a deal saved only in part) ends the resume quietly; a pile whose
    // text is damaged is logged and kept aside.
    bool damaged = false;
    saved->stock = StoredText(PileKey(cardDeck), &damaged);
    saved->waste = StoredText(PileKey(cardDraw), &damaged);
    for (CardAnchor* a : cardAnchorList) saved->columns.push_back(StoredText(PileKey(a), &damaged));
    for (CardSite* site : cardSiteList) saved->sites.push_back(StoredText(PileKey(site), &damaged));
    const std::string dateText = StoredText(kDateKey, &damaged);
    auto missing = [](const std::string& t) { return t.empty(); };
    if (damaged) {
        engine::Log::Error("Saved deal is unreadable (a pile's text is damaged); a new deal is dealt");
        return nullptr;
    }
    if (saved->stock.empty() || saved->waste.empty() || std::any_of(saved->columns.begin(), saved->columns.end(), missing) ||
        std::any_of(saved->sites.begin(), saved->sites.end(), missing) || dateText.empty())
        return nullptr;
    auto date = ParseDate(dateText);
    if (!date) {
        engine::Log::Error("Saved deal is unreadable (date \"", dateText, "\"); a new deal is dealt");
        CorruptRecord::Keep(kDateKey, DataStorage::Instance().GetData(kDateKey), "not a MM/dd/yyyy date");
        return nullptr;
    }
    saved->date = *date;

    // The texts must make one table of the 52 cards, each pile where it belongs.
    std::vector<int> seen(52, 0);
    std::vector<std::string> badKeys;
    auto check = [&](const std::string& text, const CardSlot* pile) {
        if (!why.empty()) return;
        CardSlot::CardSlotData data;
        std::string error;
        if (!RecordJson::Read(text, data, JsonForm::TypedConverter, error)) {
            why = pile->type() + ": " + error;
            badKeys.push_back(PileKey(pile));
            return;
        }
        if (data.anchorIndex != pile->anchorIndex()) {
            why = pile->type() + ": saved for pile " + std::to_string(data.anchorIndex);
            badKeys.push_back(PileKey(pile));
            return;
        }
        for (const auto& c : data.cards) ++seen[static_cast<std::size_t>(static_cast<int>(c.suit) * 13 + c.rank - 1)];
    };
    if (!recordRead) badKeys.push_back("GameData");
    check(saved->stock, cardDeck);
    check(saved->waste, cardDraw);
    for (std::size_t i = 0; i < cardSiteList.size(); ++i) check(saved->sites[i], cardSiteList[i]);
    for (std::size_t i = 0; i < cardAnchorList.size(); ++i) check(saved->columns[i], cardAnchorList[i]);
    if (why.empty())
        for (int n : seen)
            if (n != 1) {
                // No single pile is to blame: every pile is kept.
                why = "the piles do not hold each of the 52 cards once";
                badKeys = {PileKey(cardDeck), PileKey(cardDraw)};
                for (CardSite* site : cardSiteList) badKeys.push_back(PileKey(site));
                for (CardAnchor* a : cardAnchorList) badKeys.push_back(PileKey(a));
                break;
            }
    if (!why.empty()) {
        engine::Log::Error("Saved deal is unreadable (", why, "); a new deal is dealt");
        for (const auto& key : badKeys) CorruptRecord::Keep(key, DataStorage::Instance().GetData(key), why);
        return nullptr;
    }
    return saved;
}

bool GamePlayControl::GetGameIsOld() {
    auto saved = ReadSavedTable(false);
    if (!saved) return false;
    gameDateTime = saved->date;
    return true;
}

bool GamePlayControl::LoadGame() {
    auto saved = ReadSavedTable(true);

    if (!saved) return false;
    // The deal resumes as the deal it was, also when the play statistics were lost.
    if (saved->levelType != QuorlyGame::Define::LevelType::EMPTY && saved->levelId >= 0)
        DataStatistics::Instance().ResumeDeal(saved->levelId, saved->levelType);
    gameDateTime = saved->date;
    gameInit = false;
    // Until the piles are filled nothing may overwrite the saved deal (also when the
    // restore is cut short because the game panel closed: the next show resumes again).
    loading_ = true;
    engine::Routines::Start(this, DoLoadGame(saved));
    return true;
}

engine::Routine GamePlayControl::DoLoadGame(std::shared_ptr<SavedTable> saved) {
    autoPlaying = false;
    isWin = false;
    ShowCards();
    co_await engine::Wait::NextFrame();
    cardDeck->FromJsonString(saved->stock, deck);
    cardDraw->FromJsonString(saved->waste, deck);
    for (std::size_t i = 0; i < cardSiteList.size(); ++i) cardSiteList[i]->FromJsonString(saved->sites[i], deck);
    for (std::size_t i = 0; i < cardAnchorList.size(); ++i) {
        CardAnchor* column = cardAnchorList[i];
        column->FromJsonString(saved->columns[i], deck);
        if (CardBase* top = column->GetTopCard(); top && !top->flip) {
            top->Flip(true, 0);
            top->clickable = true;
        }
    }
    // The undo history is kept only while it led to this very table (the last save of
    // this run); otherwise an undo would take back moves the table never saw.
    if (savedHistoryJson_.empty() || !MoveHistory::Instance().FromJsonString(savedHistoryJson_))
        MoveHistory::Instance().Clear();
    GameManager::Instance().Init(saved->record);
    savedMoveNum_ = GameManager::Instance().GameData().moveNum;
    loading_ = false;
    RestartHintTimer();
    // A table saved just before a win was booked, or while auto-complete ran, finishes now.
    if (!CheckGameWin()) CheckGamePoint();
}

}  // namespace SolitaireMarlune
