/*
 * Builds the pile records of a custom level from its texts and stores them as a saved deal.
 * SetCustomLevel drives the work: it empties cardSlotDataList, sets anchorIndex before each group
 * of texts, lets ParseLevelInfo append the piles, and calls SaveCustomCardData once the list is
 * complete. The list and the running anchorIndex are shared between these steps, so their order
 * matters.
 */
#include "solitaire/selection/CustomLevelManager.h"

#include <cstdio>

#include "data/tables/DataManager.h"
#include "data/records/DataStatistics.h"
#include "data/records/DataStorage.h"
#include "data/codec/JsonFieldReader.h"
#include "data/codec/RecordJson.h"
#include "engine/platform/Log.h"
#include "engine/time/CalendarClock.h"
#include "framework/helpers/Helper.h"
#include "framework/GameController.h"
#include "solitaire/control/GameData.h"

namespace SolitaireMarlune {

namespace {
constexpr const char* kDealRecordKey = "GameData";
}  // namespace

void CustomLevelManager::SetCustomLevel(int id) {
    if (!mCustomLevel) {
        // A failed lookup returns before the id, the pile list or a saved key is touched.
        const CustomLevel* level = DataManager::Instance().GetCustomLevelByID(id);
        if (!level) {
            engine::Log::Error("CustomLevelManager: custom level ", id, " is not in \"Data/CustomLevel\"");
            return;
        }
        mCustomLevel = *level;
    }
    curCustomLevelID = id;
    // Piles left from an earlier call would shift the list positions that SaveCustomCardData puts
    // into the key names.
    cardSlotDataList.clear();
    anchorIndex = 0;
    for (int i = 0; i < 4; ++i) ParseLevelInfo(mCustomLevel->site);
    anchorIndex = 4;
    // Number 4 has no text and gets no save key. Its empty record holds a place in the list: with
    // one pile for each number from 0 to 6, the first column sits at position 7 and is saved as
    // "SaveHistory_CardAnchor_7".
    cardSlotDataList.push_back({4, {}});
    anchorIndex = 5;
    ParseLevelInfo(mCustomLevel->deck);
    anchorIndex = 6;
    ParseLevelInfo(mCustomLevel->draw);
    anchorIndex = 7;
    ParseLevelInfo(mCustomLevel->anchor);
    SaveCustomCardData();
    DataStatistics::Instance().SetLastPlayLevelID(id);
}

void CustomLevelManager::ParseLevelInfo(const std::string& data) {
    if (data.empty()) {
        // An empty text still uses up a pile number, so four empty texts in a row from 0 give
        // piles 0 to 3.
        cardSlotDataList.push_back({anchorIndex++, {}});
        return;
    }
    // Started at 7, "1-13 2-5|3-1" gives pile 7 with two cards and pile 8 with one.
    for (const auto& part : Helper::Cut(data, '|')) {
        CardSlot::CardSlotData pile;
        pile.anchorIndex = anchorIndex++;
        for (const auto& piece : Helper::Cut(part, ' ')) {
            if (piece.empty()) continue;
            const auto sr = Helper::Cut(piece, '-');
            // A piece without exactly two parts leaves both values empty and is dropped below; the
            // rest of its pile is kept.
            auto suit = sr.size() == 2 ? Helper::ReadInt(sr[0]) : std::nullopt;
            auto rank = sr.size() == 2 ? Helper::ReadInt(sr[1]) : std::nullopt;
            if (!suit || !rank) {
                engine::Log::Warning("CustomLevelManager: \"", piece, "\" is not a card; skipped");
                continue;
            }
            pile.cards.push_back(SetCardData(*suit, *rank, false));
        }
        cardSlotDataList.push_back(std::move(pile));
    }
}

void CustomLevelManager::SaveCustomCardData() {
    // The level starts as a deal of its own: its record names it (so that the resume
    // keeps it the last level played) and carries no score, moves or time of the deal
    // played before it.
    Assets::Scripts::Game::Data::GameData record;
    record.levelId = curCustomLevelID;
    record.levelType = GameController::Instance().mLevelType;
    auto& store = DataStorage::Instance();
    store.Save(kDealRecordKey, record);
    for (std::size_t i = 0; i < cardSlotDataList.size(); ++i) {
        const auto& pile = cardSlotDataList[i];
        std::string key;
        // The pile number chooses the kind of key, the list position the number at its end.
        if (pile.anchorIndex <= 3) key = "SaveHistory_CardSite_" + std::to_string(i);
        else if (pile.anchorIndex == 5) key = "SaveHistory_CardDeck";
        else if (pile.anchorIndex == 6) key = "SaveHistory_CardDraw";
        else if (pile.anchorIndex >= 7 && pile.anchorIndex <= 13) key = "SaveHistory_CardAnchor_" + std::to_string(i);
        // Pile 4 and piles above 13 match no kind and are not stored.
        if (key.empty()) continue;
        store.Save(key, RecordJson::Write(pile, JsonForm::TypedConverter));
    }
    const auto d = engine::CalendarClock::LocalNow();
    char buf[16];
    // The remainders hold the text to ten characters, which with the terminator fits the 16-byte
    // buffer.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month % 100, d.day % 100, d.year % 10000);
    store.Save("SaveHistory_DateTime", std::string(buf));
}

CardBase::CardData CustomLevelManager::SetCardData(int suit, int rank, bool flip) {
    CardBase::CardData c;
    // The number becomes the enum value as it is, so level texts must use CardSuit's own
    // numbering.
    c.suit = static_cast<CardSuit>(suit);
    c.rank = rank;
    c.flip = flip;
    return c;
}

}  // namespace SolitaireMarlune
