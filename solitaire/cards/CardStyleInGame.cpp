/*
 * Builds sprite names from patterns and assigns them to the card's face and back images. Awake
 * finds the image objects, Init links the shared style data, and the two loaders call Init
 * themselves if it has not run. The theme selects the sheet, while suit, rank and difficulty
 * select the sprite within it.
 */
#include "solitaire/cards/CardStyleInGame.h"

#include <cstdio>

#include "data/records/ClientManager.h"
#include "data/Define.h"
#include "engine/ui/Graphic.h"
#include "framework/GameController.h"
#include "solitaire/cards/CardBase.h"

namespace SolitaireMarlune {

namespace {
// The search resumes after the inserted value, so a value containing the key is not replaced
// again. The key must not be empty, or the loop would never end.
std::string Replace(std::string s, const std::string& key, const std::string& value) {
    for (auto pos = s.find(key); pos != std::string::npos; pos = s.find(key, pos + value.size()))
        s.replace(pos, key.size(), value);
    return s;
}
}  // namespace

void CardStyleInGame::Awake() {
    auto find = [this](const char* path) -> engine::GameObject* {
        auto* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    uiCardBack = find("Content/Back");
    uiCardFront = find("Content/Front");
    uiShadow = find("Content/Shadow");
    uiLight = find("Content/Light");
}

// Keeps a pointer to the shared data, not a copy, so a changed theme shows at the next load.
void CardStyleInGame::Init() { cardStyleData = &ClientManager::Instance().cardStyleData; }

std::string CardStyleInGame::SheetName() const {
    char buf[32];
    // The sheet's name is built from a saved number: only a style there is names one.
    std::snprintf(buf, sizeof buf, "UI_New/Card_%02d", CardStyleData::Valid(cardStyleData ? cardStyleData->index : 1));
    return buf;
}

// With rank 12 the pattern becomes card1_{1}_{2}, then gets the suit's text, and ends in _12. The
// name is stored even if there is no image to show it.
void CardStyleInGame::LoadCardFront(const CardBase& cardBase) {
    if (!cardStyleData) Init();
    std::string name = Replace(cardFront, "{0}", "1");
    name = Replace(name, "{1}", QuorlyGame::Define::GetSuitString(cardBase.suit));
    frontSprite_ = Replace(name, "{2}", std::to_string(cardBase.rank));
    if (auto* img = uiCardFront ? uiCardFront->GetComponent<engine::Image>() : nullptr)
        img->sprite = {SheetName(), frontSprite_};
}

void CardStyleInGame::LoadCardBack() {
    if (!cardStyleData) Init();
    auto& gc = GameController::Instance();
    // The daily test comes first, so a daily deal has the plain back whatever its difficulty. A
    // difficulty matching no branch keeps the pattern already set.
    if (gc.mLevelType == QuorlyGame::Define::LevelType::DAILY || gc.difficulty == GameDifficulty::NORMAL)
        cardBack = "card{0}_bg";
    else if (gc.difficulty == GameDifficulty::HARD) cardBack = "card{0}_bg_hard";
    else if (gc.difficulty == GameDifficulty::SUPER_HARD) cardBack = "card{0}_bg_superhard";
    backSprite_ = Replace(cardBack, "{0}", "1");
    if (auto* img = uiCardBack ? uiCardBack->GetComponent<engine::Image>() : nullptr)
        img->sprite = {SheetName(), backSprite_};
}

}  // namespace SolitaireMarlune
