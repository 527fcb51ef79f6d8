/*
 * Keeps the numbers of the running deal in one record and reports them to the rest of the game by
 * message. Score changes in play go through SetScore, which stores the record before it
 * broadcasts. Init loads a deal, and its GameContinue message comes back to this component's own
 * listener, which starts the clock. At the end SaveWinTime has to run before SetWin, which turns
 * the stored time and the move count into bonus points. Hint and undo counts live in
 * ClientManager; only a pointer to them is held here.
 */
#include "solitaire/control/GameManager.h"

#include <algorithm>

#include "data/EventDefine.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStorage.h"
#include "data/GameEvent.h"
#include "data/codec/RecordJson.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/time/Time.h"
#include "framework/helpers/HelperTime.h"
#include "framework/helpers/Utils.h"
#include "services/FirebaseManager.h"
#include "services/TAEvent.h"
#include "solitaire/control/GamePlayControl.h"

namespace Assets::Scripts::Game::Logic {

using Assets::Scripts::Utilities::Event::GameEvent;
using engine::Messenger;

namespace {
constexpr const char* kSaveKey = "GameData";
// The reference is weak, so after the component is destroyed the next Instance() call builds a new
// one.
engine::WeakRef<GameManager> gInstance;

double Now() { return engine::Time::realtimeSinceStartup(); }
}  // namespace

GameManager& GameManager::Instance() {
    if (!gInstance) {
        auto* go = engine::GameObject::Create("GameManager");
        gInstance = go->AddComponent<GameManager>();
    }
    return *gInstance.Get();
}

// --- score and moves ---

int GameManager::Move2Site() {
    SetScore(SaturatingAdd(gameData.score, 2), false);
    return 2;
}

int GameManager::MoveOutSite() {
    // The score never goes below 0, so the move records only what it really took:
    // undoing it then gives back exactly that and never adds points.
    const int before = gameData.score;
    SetScore(std::max(0, before - 2), false);
    // A score of 1 gives -1 and a score of 0 gives 0; from 2 upwards it is -2.
    return gameData.score - before;
}

void GameManager::AddMoves() {
    gameData.moveNum = SaturatingAdd(gameData.moveNum, 1);
    Messenger::Broadcast<int>(GameEvent::MoveNumUpdated, gameData.moveNum);
    // The count is raised first because StartCounting refuses an initialized deal with no moves.
    // So the first move starts the clock, and a later move restarts a paused one.
    if (pause_ || !counting_) StartCounting();
}

void GameManager::MinusScore(int s) { SetScore(std::max(0, gameData.score - s), false); }

void GameManager::SetScore(int score, bool doAnim) {
    gameData.score = score;
    // Writes the whole record, so a move count raised earlier reaches storage here too.
    Save();
    Messenger::Broadcast<int, bool>(GameEvent::ScoreUpdated, score, doAnim);
}

// FlipCard and DrawCard only return a point value; neither changes the score.
int GameManager::FlipCard() { return 5; }
int GameManager::DrawCard() { return 5; }

// --- clock ---

void GameManager::StartCounting() {
    // An initialized deal is not timed until its first move; before initialization the clock may
    // start with no moves.
    if (initialized && gameData.moveNum <= 0) return;
    if (counting_ && !pause_) return;  // already running: keep the stretch
    startTime = Now();
    counting_ = true;
    pause_ = false;
    Messenger::Broadcast(QuorlyGame::EventDefine::CONTINUE_GAME);
}

void GameManager::Pause() {
    if (counting_ && !pause_) {
        // A stretch of 12.7 s with 0.5 s carried makes 13.2 s: 13 are banked and 0.2 carried on.
        // The cap of 2.0e9 keeps the cast inside a 32-bit int.
        const double run = std::max(0.0, Now() - startTime) + carry_;
        const int whole = static_cast<int>(std::min(run, 2.0e9));
        carry_ = run - whole;
        gameData.timeElapse = SaturatingAdd(gameData.timeElapse, whole);
    }
    // counting_ stays true, so pause_ alone marks the stop, and a second Pause banks nothing.
    pause_ = true;
}

void GameManager::UpdateTime() {
    lastFormatTime = Helper::FormatTime(GetTimeElapse());
    Messenger::Broadcast<std::string>(GameEvent::TimeUpdated, lastFormatTime);
}

int GameManager::GetDuration() const { return GetTimeElapse(); }

int GameManager::GetTimeElapse() const {
    // While the clock is stopped the play time is what has been banked.
    if (!counting_ || pause_) return gameData.timeElapse;
    return SaturatingAdd(gameData.timeElapse, RunningSeconds());
}

// The same sum as in Pause, but nothing is banked, so it can be read on every step without
// disturbing the clock.
int GameManager::RunningSeconds() const {
    const double run = std::max(0.0, Now() - startTime) + carry_;
    return static_cast<int>(std::min(run, 2.0e9));
}

void GameManager::SaveWinTime() { timeWin = GetTimeElapse(); }

// --- deal record ---

void GameManager::Init(const std::string& jsonStr) {
    // A field that does not fit keeps its default (the saved-deal reader has logged it).
    Data::GameData loaded;
    std::string error;
    std::vector<std::string> problems;
    // Empty or unparsable text leaves the defaults in place.
    if (auto j = jsonStr.empty() ? std::nullopt : RecordJson::Parse(jsonStr, error))
        RecordJson::ReadFields(*j, loaded, JsonForm::TypedConverter, problems);
    gameData = loaded;
    carry_ = 0;
    // Has to follow the assignment above: a pending snapshot overwrites the score, moves and time
    // just loaded.
    CheckLastMoveData();
    lastFormatTime = Helper::FormatTime(gameData.timeElapse);
    Messenger::Broadcast<Data::GameData>(GameEvent::GameManagerUpdated, gameData);
    // Set before GameContinue goes out, because the listener runs StartCounting, which then holds
    // back a deal without moves.
    initialized = true;
    Messenger::Broadcast(GameEvent::GameContinue);
}

// Changes memory only; the next Save stores it. Reset puts both fields back to their defaults, so
// the identity must be set after a Reset.
void GameManager::SetDealIdentity(int levelId, QuorlyGame::Define::LevelType levelType) {
    gameData.levelId = levelId;
    gameData.levelType = levelType;
}

void GameManager::Save() { SolitaireMarlune::DataStorage::Instance().Save(kSaveKey, gameData); }

// Stores the text as given under the record's own key, replacing what Save() wrote there; gameData
// is untouched.
void GameManager::Save(const std::string& text) { SolitaireMarlune::DataStorage::Instance().Save(kSaveKey, text); }

std::string GameManager::Load() { return SolitaireMarlune::DataStorage::Instance().GetData(kSaveKey); }

void GameManager::Reset() {
    gameData = {};
    carry_ = 0;
    // Stops the clock without banking the running stretch, which belongs to the old deal. Storage
    // is not written here.
    pause_ = true;
    lastFormatTime = "00:00";
    Messenger::Broadcast<Data::GameData>(GameEvent::GameManagerUpdated, gameData);
}

void GameManager::UpdateGameManager() { Messenger::Broadcast<Data::GameData>(GameEvent::GameManagerUpdated, gameData); }

void GameManager::SetGameStartReason(const std::string& r) { gameData.reason = r; }

void GameManager::GameUIShow() {
    // Only ever switches the flag on; SetWin switches it off.
    if (ClientManager::Instance().mUserData.completeDeals <= 2) infiniteProps = true;
}

// --- win and prizes ---

void GameManager::SetWin() {
    RefreshLastMoveData();
    // The prize methods read gameData, so the final time must be in place before they are called.
    // Without a stored win time it is 0 and the bonus is skipped.
    gameData.timeElapse = timeWin;
    timeWin = 0;
    infiniteProps = false;
    if (gameData.timeElapse != 0 && gameData.moveNum != 0) {
        // For 100 s and 92 moves the bonus is 60 + 40 = 100. The long long keeps the sum of the
        // two prizes from overflowing.
        SetScore(SaturatingAdd(gameData.score, static_cast<long long>(GetTimePrizeScore()) + GetMovePrizeScore()),
                 true);
        UpdateGameManager();
    }
}

// Integer division makes steps of 5 points per full 20 s: 39 s still earns 80, 40 s earns 75, and
// from 320 s on the floor of 5 holds.
int GameManager::GetTimePrizeScore() const { return std::max(80 - ((gameData.timeElapse - 20) / 20) * 5, 5); }
// 52 to 71 moves earn 50, 72 earn 45, and the floor of 5 is reached at 232.
int GameManager::GetMovePrizeScore() const { return std::max(50 - ((gameData.moveNum - 52) / 20) * 5, 5); }
// 100 s gives 16 - 80 / 20 = 12 coins; from 320 s on it is 1.
int GameManager::GetTimePrizeCoin() const { return std::max(16 - std::max(0, gameData.timeElapse - 20) / 20, 1); }
int GameManager::GetMovePrizeCoin() const { return std::max(10 - (gameData.moveNum - 52) / 20, 1); }

int GameManager::GetTimeLevel() const {
    // Rounds up to a multiple of 20, at least 20: 20 s stays 20, 21 s becomes 40.
    int level = 20;
    while (level < gameData.timeElapse) level += 20;
    return level;
}

int GameManager::GetMoveLevel() const {
    // The steps are 52, 72, 92 and so on, so 73 moves give 92.
    int level = 52;
    while (level < gameData.moveNum) level += 20;
    return level;
}

// --- last-move snapshot ---

void GameManager::SaveLastMoveGameData() {
    auto& cm = ClientManager::Instance();
    // Marks the snapshot as present; CheckLastMoveData ignores one without this flag.
    cm.lastMoveGameData.isWin = true;
    cm.lastMoveGameData.score = gameData.score;
    cm.lastMoveGameData.moveNum = gameData.moveNum;
    cm.lastMoveGameData.timeElapse = GetTimeElapse();
    cm.SaveLastMoveData();
}

void GameManager::CheckLastMoveData() {
    auto& cm = ClientManager::Instance();
    if (cm.lastMoveGameData.isWin) {
        gameData.score = cm.lastMoveGameData.score;
        gameData.moveNum = cm.lastMoveGameData.moveNum;
        gameData.timeElapse = cm.lastMoveGameData.timeElapse;
        // Clears the snapshot once it is taken over, so that it is applied to one load only.
        RefreshLastMoveData();
    }
}

void GameManager::RefreshLastMoveData() {
    auto& cm = ClientManager::Instance();
    cm.lastMoveGameData = {};
    cm.SaveLastMoveData();
}

void GameManager::AddMagicWandBuyTimes() {
    gameData.buyWandsTimes = SaturatingAdd(gameData.buyWandsTimes, 1);
    Save();
}

// --- props ---

void GameManager::AddHintProp(int num, const std::string& type) {
    if (!gameProp) return;
    gameProp->hintTimes = SaturatingAdd(gameProp->hintTimes, num);
    // A negative num spends and a positive one adds. Zero is sent as "hint_use" but does not raise
    // the use counter below.
    QuorlyGame::TAEvent::SendEvent(num <= 0 ? "hint_use" : "hint_get", {{"change_num", num}, {"change_type", type}});
    ClientManager::Instance().SaveGamePropData();
    if (num < 0) {
        gameProp->hintUseTimes = SaturatingAdd(gameProp->hintUseTimes, 1);
        FirebaseManager::SendHintPropUseEvent();
        Messenger::Broadcast(GameEvent::UpdatePropUI);
    }
}

void GameManager::AddUndoProp(int num, const std::string& type) {
    if (!gameProp) return;
    QuorlyGame::TAEvent::SendEvent(num <= 0 ? "undo_use" : "undo_get", {{"change_num", num}, {"change_type", type}});
    gameProp->undoTimes = SaturatingAdd(gameProp->undoTimes, num);
    ClientManager::Instance().SaveGamePropData();
    if (num < 0) {
        gameProp->undoUseTimes = SaturatingAdd(gameProp->undoUseTimes, 1);
        FirebaseManager::SendUndoPropUseEvent();
        Messenger::Broadcast(GameEvent::UpdatePropUI);
    }
}

// Looks at the count alone; infiniteProps is not considered here.
bool GameManager::HintEnough() const { return gameProp && gameProp->hintTimes > 0; }
bool GameManager::UndoEnough() const { return gameProp && gameProp->undoTimes > 0; }
int GameManager::GetHintPropNum() const { return gameProp ? gameProp->hintTimes : 0; }
int GameManager::GetUndoPropNum() const { return gameProp ? gameProp->undoTimes : 0; }

// --- life cycle ---

void GameManager::OnEnable() {
    if (firstEnable) {
        firstEnable = false;
        // A record that was loaded before the first enable is kept.
        if (!initialized) gameData = {};
        gameProp = &ClientManager::Instance().gameProp;
    }
    // All listeners are owned by `this`, so OnDisable drops them in one call and each enable adds
    // them afresh.
    Messenger::AddListener<>(
        GameEvent::ResetGameData, [this] { Reset(); }, this);
    Messenger::AddListener<>(
        GameEvent::DoUndoMove, [this] { gameData.haveUndoTimes = SaturatingAdd(gameData.haveUndoTimes, 1); }, this);
    Messenger::AddListener<>(
        GameEvent::OnBtnHintClick, [this] { gameData.haveHintTimes = SaturatingAdd(gameData.haveHintTimes, 1); }, this);
    Messenger::AddListener<std::string>(
        GameEvent::GameStart, [this](const std::string& r) { SetGameStartReason(r); }, this);
    Messenger::AddListener<>(
        GameEvent::GameUIShow, [this] { UpdateGameManager(); }, this);
    Messenger::AddListener<>(
        GameEvent::ResultUIShow, [this] { UpdateGameManager(); }, this);
    Messenger::AddListener<>(
        GameEvent::GameContinue, [this] { StartCounting(); }, this);
    Messenger::AddListener<int, std::string>(
        GameEvent::BuyHintProp, [this](int n, const std::string& t) { AddHintProp(n, t); }, this);
    Messenger::AddListener<int, std::string>(
        GameEvent::BuyUndoProp, [this](int n, const std::string& t) { AddUndoProp(n, t); }, this);
}

void GameManager::OnDisable() { Messenger::RemoveOwner(this); }

void GameManager::FixedUpdate() {
    // HasInstance is asked first because Instance() would create a controller just to read the
    // flag. After a win the clock text stands still.
    const bool won =
        SolitaireMarlune::GamePlayControl::HasInstance() && SolitaireMarlune::GamePlayControl::Instance().isWin;
    if (counting_ && !pause_ && !won) UpdateTime();
}

}  // namespace Assets::Scripts::Game::Logic
