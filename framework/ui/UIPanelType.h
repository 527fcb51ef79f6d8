// Panel identifiers, the UI layers and one row of the panel table "csv/UIConfig".
#pragma once

#include <string>
#include <tuple>

#include "data/codec/EnumNames.h"
#include "data/codec/RecordField.h"

namespace Assets::Scripts::UI::Enum {

// Identifies panels and layers, pairs both with their text names and describes one row of the
// panel table. The enumerators count up from Empty = 0, so Home is 1 and HomeFuncBar is 2; one
// inserted in the middle renumbers those after it and changes the order of UIManager's map, which
// is sorted by this value. The name tables below are kept by hand, so a new enumerator needs its
// own pair there too. UIInfo brings both enums together, and its Fields list ties column names to
// members.
enum class UIPanelType {
    Empty = 0,
    Home,
    HomeFuncBar,
    FishAtlas,
    DailyChallenge,
    Shop,
    FishTank,
    FishTankSwitch,
    FishtankHelper,
    BuyFishFood,
    LeaderBoard,
    FishCard,
    Pause,
    Game,
    Result,
    NoMoreMove,
    GameMenu,
    HowToPlay,
    BuyProp,
    Comment,
    Setting,
    CardStyle,
    FishBoxGift,
    DailyChallengeHelp,
    PurchaseSucceed,
    PurchaseFail,
    Wait,
    FeedFail,
    EarnKeyHelp,
    ScoreMadnessPoster,
    ScoreSpecific,
    ActivityGiftRewardUI,
    OceanRace,
    HeadPortrait,
    PropGuide
};

// The value is the index of the layer's root; panels on TWO or lower dim the screen
// with the shared mask placed on THREE. Roots are drawn FOUR first, ZERO on top.
enum class UILayer { FOUR = 4, THREE = 3, TWO = 2, ONE = 1, ZERO = 0 };

}  // namespace Assets::Scripts::UI::Enum

using Assets::Scripts::UI::Enum::UILayer;
using Assets::Scripts::UI::Enum::UIPanelType;

// The strings are independent of the enumerators: renaming an enumerator leaves its text as it
// was, so data that uses the old text is not affected until the string is changed too. Spelling
// matters letter by letter, as in FishtankHelper with a small t beside FishTankSwitch.
template <>
struct EnumNames<UIPanelType> {
    using P = UIPanelType;
    static constexpr bool known = true;
    // The array takes its length from the initialisers, so a forgotten enumerator still compiles
    // and simply has no pair here.
    static constexpr std::pair<P, const char*> items[] = {{P::Empty, "Empty"},
                                                          {P::Home, "Home"},
                                                          {P::HomeFuncBar, "HomeFuncBar"},
                                                          {P::FishAtlas, "FishAtlas"},
                                                          {P::DailyChallenge, "DailyChallenge"},
                                                          {P::Shop, "Shop"},
                                                          {P::FishTank, "FishTank"},
                                                          {P::FishTankSwitch, "FishTankSwitch"},
                                                          {P::FishtankHelper, "FishtankHelper"},
                                                          {P::BuyFishFood, "BuyFishFood"},
                                                          {P::LeaderBoard, "LeaderBoard"},
                                                          {P::FishCard, "FishCard"},
                                                          {P::Pause, "Pause"},
                                                          {P::Game, "Game"},
                                                          {P::Result, "Result"},
                                                          {P::NoMoreMove, "NoMoreMove"},
                                                          {P::GameMenu, "GameMenu"},
                                                          {P::HowToPlay, "HowToPlay"},
                                                          {P::BuyProp, "BuyProp"},
                                                          {P::Comment, "Comment"},
                                                          {P::Setting, "Setting"},
                                                          {P::CardStyle, "CardStyle"},
                                                          {P::FishBoxGift, "FishBoxGift"},
                                                          {P::DailyChallengeHelp, "DailyChallengeHelp"},
                                                          {P::PurchaseSucceed, "PurchaseSucceed"},
                                                          {P::PurchaseFail, "PurchaseFail"},
                                                          {P::Wait, "Wait"},
                                                          {P::FeedFail, "FeedFail"},
                                                          {P::EarnKeyHelp, "EarnKeyHelp"},
                                                          {P::ScoreMadnessPoster, "ScoreMadnessPoster"},
                                                          {P::ScoreSpecific, "ScoreSpecific"},
                                                          {P::ActivityGiftRewardUI, "ActivityGiftRewardUI"},
                                                          {P::OceanRace, "OceanRace"},
                                                          {P::HeadPortrait, "HeadPortrait"},
                                                          {P::PropGuide, "PropGuide"}};
};

// Each pair carries its own value, so the listing order here does not affect which name belongs to
// which layer. The values 0 to 4 match the five entries of UIManager::UILayers; a further layer
// would need that array enlarged as well.
template <>
struct EnumNames<UILayer> {
    using L = UILayer;
    static constexpr bool known = true;
    static constexpr std::pair<L, const char*> items[] = {
        {L::FOUR, "FOUR"}, {L::THREE, "THREE"}, {L::TWO, "TWO"}, {L::ONE, "ONE"}, {L::ZERO, "ZERO"}};
};

// One row of the panel table.
struct UIInfo {
    // Starts as Empty, the value UIManager::flyAnimUIPanel also starts with, so a row that was not
    // filled in names no real panel.
    UIPanelType panelType = UIPanelType::Empty;
    std::string path;  // below "UIPrefab/"
    // FOUR is the layer drawn first, so a row left at the default sits behind the other layers and
    // is not among those that dim the screen.
    UILayer layer = UILayer::FOUR;

    // Pairs each column name with a pointer to member, and being static it needs no row to be
    // called on. The names are plain strings: renaming a member does not rename its column, and a
    // new member stays outside this list until it is added.
    static constexpr auto Fields() {
        return std::tuple{MakeField("panelType", &UIInfo::panelType), MakeField("path", &UIInfo::path),
                          MakeField("layer", &UIInfo::layer)};
    }
};
