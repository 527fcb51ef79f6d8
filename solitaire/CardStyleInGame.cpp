/*
 * Builds the sprite names for a card's two faces by filling numbered placeholders in its name
 * patterns; the style data is fetched on first use if Init has not run.
 */
#include "solitaire/CardStyleInGame.h"

#include <cstdio>

#include "data/ClientManager.h"
#include "data/Define.h"
#include "solitaire/CardBase.h"

namespace SolitaireMarlune {

namespace {
// The search resumes after the inserted value, so a value containing the key is not expanded
// again. The key must not be empty.
std::string Replace(std::string s, const std::string& key, const std::string& value) {
    for (auto pos = s.find(key); pos != std::string::npos; pos = s.find(key, pos + value.size()))
        s.replace(pos, key.size(), value);
    return s;
}
}  // namespace

void CardStyleInGame::Init() { cardStyleData = &ClientManager::Instance().cardStyleData; }

std::string CardStyleInGame::SheetName() const {
    char buf[32];
    // Index 3 gives "UI_New/Card_03"; without style data the name ends in 01.
    std::snprintf(buf, sizeof buf, "UI_New/Card_%02d", cardStyleData ? cardStyleData->index : 1);
    return buf;
}

void CardStyleInGame::LoadCardFront(const CardBase& cardBase) {
    if (!cardStyleData) Init();
    std::string name = Replace(cardFront, "{0}", "1");
    name = Replace(name, "{1}", QuorlyGame::Define::GetSuitString(cardBase.suit));
    frontSprite_ = Replace(name, "{2}", std::to_string(cardBase.rank));
}

void CardStyleInGame::LoadCardBack() {
    if (!cardStyleData) Init();
    backSprite_ = Replace(cardBack, "{0}", "1");
}

}  // namespace SolitaireMarlune
