#include "solitaire/control/GamePlayControl.h"

#include <algorithm>
#include <cstdio>

#include "data/records/ClientManager.h"
#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "engine/platform/Log.h"
#include "data/records/DataStatistics.h"
#include "data/codec/CorruptRecord.h"
#include "data/records/DataStorage.h"
#include "data/codec/RecordJson.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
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
#include "solitaire/cards/PileIndex.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/moves/MoveHistory.h"

namespace SolitaireMarlune {

using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GameEvent;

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
    int moveNum = 0;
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
    saved->moveNum = parsedRecord.moveNum;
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
    if (saved->stock.empty() || saved->waste.empty() ||
        std::any_of(saved->columns.begin(), saved->columns.end(), missing) ||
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
        // A custom level numbers its stock 5 and its waste 6, the other way round from the
        // table's piles; for those two the key alone says which pile the record is for.
        const bool customNumbering = (pile == cardDeck && data.anchorIndex == PileIndex::draw) ||
                                     (pile == cardDraw && data.anchorIndex == PileIndex::deck);
        if (data.anchorIndex != pile->anchorIndex() && !customNumbering) {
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
    TakeDrawMode();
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
    // this run, not a deal written since, such as a custom level); otherwise an undo
    // would take back moves the table never saw.
    if (savedHistoryJson_.empty() || saved->moveNum != savedMoveNum_ ||
        !MoveHistory::Instance().FromJsonString(savedHistoryJson_))
        MoveHistory::Instance().Clear();
    GameManager::Instance().Init(saved->record);
    savedMoveNum_ = GameManager::Instance().GameData().moveNum;
    loading_ = false;
    RestartHintTimer();
    // A table saved just before a win was booked, or while auto-complete ran, finishes now.
    if (!CheckGameWin()) CheckGamePoint();
}

}  // namespace SolitaireMarlune
