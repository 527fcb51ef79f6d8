// The running numbers of the deal in play: score, move counter and play clock,
// the deal record that keeps them across restarts, the win bonus and coin
// prizes, and the player's hint and undo props. The game screen learns the
// numbers only from the messages "ScoreUpdated", "MoveNumUpdated",
// "TimeUpdated" and "GameManagerUpdated".
//
// A scene component reached through Instance() (created on first access on its
// own object "GameManager"); the clock text is refreshed on every fixed step.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "solitaire/control/GameData.h"

class GameProp;

namespace Assets::Scripts::Game::Logic {

class GameManager : public engine::Component {
public:
    static GameManager& Instance();

    Data::GameData& GameData() { return gameData; }
    bool Initialized() const { return initialized; }
    void SetInitialized(bool v) { initialized = v; }
    bool InfiniteProps() const { return infiniteProps; }
    void SetInfiniteProps(bool v) { infiniteProps = v; }
    bool pause() const { return pause_; }
    int TimeWin() const { return timeWin; }
    float GetStartTime() const { return static_cast<float>(startTime); }
    const std::string& LastFormatTime() const { return lastFormatTime; }

    // --- score and moves ---
    int Move2Site();
    // The points actually taken: -2, or less when the score is already near 0.
    int MoveOutSite();
    void AddMoves();
    void MinusScore(int s);
    void SetScore(int score, bool doAnim);
    int FlipCard();
    int DrawCard();

    // --- clock ---
    void StartCounting();
    void Pause();
    void UpdateTime();
    int GetDuration() const;
    int GetTimeElapse() const;
    void SaveWinTime();

    // --- deal record ---
    void Init(const std::string& jsonStr);
    // Which deal the record is (written with it, read back on a resume).
    void SetDealIdentity(int levelId, QuorlyGame::Define::LevelType levelType);
    void Save();
    void Save(const std::string& text);
    std::string Load();
    void Reset();
    void UpdateGameManager();
    void SetGameStartReason(const std::string& r);
    void GameUIShow();

    // --- win and prizes ---
    void SetWin();
    int GetTimePrizeScore() const;
    int GetMovePrizeScore() const;
    int GetTimePrizeCoin() const;
    int GetMovePrizeCoin() const;
    int GetTimeLevel() const;
    int GetMoveLevel() const;

    // --- last-move snapshot ---
    void SaveLastMoveGameData();
    void CheckLastMoveData();
    void RefreshLastMoveData();

    // --- magic wand ---
    void AddMagicWand() { ++gameData.wands; }
    void AddMagicWandBuyTimes();
    int GetMagicWandBuyTimes() const { return gameData.buyWandsTimes; }

    // --- props ---
    void AddHintProp(int num, const std::string& type);
    void AddUndoProp(int num, const std::string& type);
    bool HintEnough() const;
    bool UndoEnough() const;
    int GetHintPropNum() const;
    int GetUndoPropNum() const;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    Data::GameData gameData;
    GameProp* gameProp = nullptr;
    bool initialized = false;
    std::string lastFormatTime = "00:00";
    // The deal clock runs on the engine's unscaled frame clock (seconds since start-up),
    // so a headless run stepped by a fixed delta times a deal the same on any machine.
    // `counting_` says whether a stretch is running since `startTime`; the seconds banked
    // in `gameData.timeElapse` are whole, and `carry_` keeps the part of a second that a
    // pause cut off, so stopping and starting loses no time.
    double startTime = 0;
    double carry_ = 0;
    bool counting_ = false;
    int RunningSeconds() const;
    bool infiniteProps = false;
    bool pause_ = false;
    int timeWin = 0;
    bool firstEnable = true;
};

}  // namespace Assets::Scripts::Game::Logic
