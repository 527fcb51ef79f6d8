// Rows of the aquarium's tables: fish ("csv/New_FishConfig"), decorations
// ("csv/New_ArchitectureConfig"), scripted fish events ("csv/BehaviorConfig"), tanks
// ("csv/SceneConfig") and the lines fish say ("csv/TalkMessageConfig"). Fields() lists
// the columns the CSV object reader fills; the other fields are completed by the loader.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/codec/EnumNames.h"
#include "data/codec/RecordField.h"
#include "engine/math/Math.h"

// Defines the row types of the aquarium tables, with a field list in each that ties column names
// to members and gives some of them limits. The loaders in AquariumTables.cpp read rows into these
// types, work out further members such as positions and id lists from the text columns, and move
// the rows into maps keyed by id. Gift-box feed counts come last, through DataManager setters,
// since they are not columns. The enums for fish lines carry name tables so that they can be
// matched with text.
struct FishTypeConst {
    static constexpr int Normal = 0;
    static constexpr int Rare = 1;
};

// One fish species. Its type is a plain int, so the field list alone does not limit it;
// LoadFishConfig checks it and refuses a row whose value is not one of the FishTypeConst numbers.
class FishInfo {
public:
    int id = 0;
    std::string view;
    int fishType = FishTypeConst::Normal;
    std::string name;
    double addCoin = 0;  // coin value; the result screen ranks the player's fish by it
    std::string description;
    int unlockLevel = 0;

    static constexpr auto Fields() {
        using F = FishInfo;
        // Only the coin value has limits here. A column that is to be read needs an entry in this
        // tuple under the column's name.
        return std::tuple{MakeField("id", &F::id),
                          MakeField("view", &F::view),
                          MakeField("fishType", &F::fishType),
                          MakeField("name", &F::name),
                          MakeField("addCoin", &F::addCoin, 0, kMaxAmount),
                          MakeField("description", &F::description),
                          MakeField("unlockLevel", &F::unlockLevel)};
    }
};

// Adds the price of a rare fish to the common columns. It inherits Fields() from FishInfo, which
// names FishInfo members only, so the three members below are not in the list and must be filled
// by other means.
class RareFishInfo : public FishInfo {
public:
    int needNum = 0;
    int needType = 0;
    std::vector<int> diamondPrices;
};

// One decoration. Position and interface image arrive as text columns, and LoadArchitectureConfig
// turns them into the vector and list members, which are left out of Fields() because they are not
// columns.
class ArchitectureInfo {
public:
    int id = 0;
    std::string initPos;  // "x,y,z"
    engine::Vector2 pos;
    // For initPos "1,2,3" this becomes x 1, y 2, z 3. It is the zero vector when the parser
    // reports that it got no value, while text it rejects as malformed stops the load.
    engine::Vector3 targetPos;      // initPos read
    engine::Vector3 targetInitPos;  // a copy of targetPos
    double cost = 0;
    double sell = 0;
    std::string view;  // model under "Fish/Architecture/"
    int isCross = 0;
    std::string uiView;                   // "atlas,sprite"
    // The text "atlas,sprite" gives two elements, the atlas first. The number of parts is not
    // checked on loading, so test the size before indexing.
    std::vector<std::string> uiViewPath;  // uiView cut at its commas
    int sceneID = 0;
    int unlockLevel = 0;
    std::string name;
    // Written by SetArchitectureFeedNum after the table is loaded. Loading the table again builds
    // new rows, which puts it back to 0 until the setter runs again.
    int feedNum = 0;  // feed count of the gift box that grants it (0 when none does)

    static constexpr auto Fields() {
        using A = ArchitectureInfo;
        // Costs and selling prices may not be negative, and isCross is limited to 0 or 1 although
        // it is an int.
        return std::tuple{MakeField("id", &A::id),
                          MakeField("initPos", &A::initPos),
                          MakeField("cost", &A::cost, 0, kMaxAmount),
                          MakeField("sell", &A::sell, 0, kMaxAmount),
                          MakeField("view", &A::view),
                          MakeField("isCross", &A::isCross, 0, 1),
                          MakeField("uiView", &A::uiView),
                          MakeField("sceneID", &A::sceneID, 0, kMaxCount),
                          MakeField("unlockLevel", &A::unlockLevel),
                          MakeField("name", &A::name)};
    }
};

// One scripted fish event. LoadBehaviorConfig keeps the rows twice: in table order in a list and
// by id in a map.
class BehaviorInfo {
public:
    // Plain int constants instead of an enum, so they compare directly with the numeric type
    // column. The loader does not check that a row's type is one of them.
    struct BehaviorType {
        static constexpr int NewEventAppear = 0;
        static constexpr int GuideBuyFish = 1;
        static constexpr int Chat = 2;
    };
    int id = 0;
    int type = 0;
    std::vector<int> presentGuide;
    std::vector<std::string> contents;
    int isOnce = 0;
    int priority = 0;
    std::vector<engine::Vector3> pos;
    int fishCount = 0;
    float startTime = 0;

    static constexpr auto Fields() {
        using B = BehaviorInfo;
        // The start time is limited to 0 to 1000000, and isOnce to 0 or 1.
        return std::tuple{MakeField("id", &B::id),
                          MakeField("type", &B::type),
                          MakeField("isOnce", &B::isOnce, 0, 1),
                          MakeField("priority", &B::priority),
                          MakeField("fishCount", &B::fishCount, 0, kMaxCount),
                          MakeField("startTime", &B::startTime, 0, 1e6)};
    }
};

// One tank. Its starting decorations are kept both as the original text and as the ids read from
// it.
class SceneInfo {
public:
    int id = 0;
    std::string name;                                     // localisation key of the tank's name
    int fishCount = 0;                                    // capacity
    std::string initResIDs;                               // "3~7~12"
    // "3~7~12" gives the ids 3, 7 and 12. Test for a value before using the list, since a tank
    // without starting decorations holds no list at all, not an empty one.
    std::optional<std::vector<int>> initArchitectureIDs;  // none when initResIDs is empty
    std::string uiRes;
    std::vector<std::string> uiResPath;
    int unlockLevel = 0;
    float effectPosY = 0;
    // Set by DataManager::SetSceneInfo, whose parameter is called feedNum; like the decoration's
    // count it returns to 0 when the table is loaded again.
    int feedTimes = 0;  // feed count of the gift box that grants it (0 when none does)
    std::string atlasPath;
    std::string imgName;

    static constexpr auto Fields() {
        using S = SceneInfo;
        return std::tuple{MakeField("id", &S::id),
                          MakeField("name", &S::name),
                          MakeField("fishCount", &S::fishCount, 1, kMaxCount),
                          MakeField("initResIDs", &S::initResIDs),
                          MakeField("uiRes", &S::uiRes),
                          MakeField("unlockLevel", &S::unlockLevel),
                          MakeField("effectPosY", &S::effectPosY),
                          MakeField("atlasPath", &S::atlasPath),
                          MakeField("imgName", &S::imgName)};
    }
};

// The situations, moods and ways of showing a fish's line.
enum class TalkScene {
    // The numbers are written out, so a new situation should take a new number and leave the
    // existing ones alone. It also needs a pair in the name table below.
    startup = 0,
    gamestart = 1,
    stumped = 2,
    gamewin = 3,
    praise = 4,
    wakeup = 5,
    encounterfish = 6,
    dailyforuser = 7,
    hungry = 8,
    eatnotenough = 9,
    eatfull = 10,
    activitystart = 11,
    encounterornaments = 12,
    story = 13,
};
// The spellings, "genty" included, are repeated as text in the name table, so correcting one would
// also change which text matches it.
enum class TalkMood { genty = 0, happily = 1, inspire = 2, unhappy = 3, question = 4, amazed = 5 };
enum class TalkState { wherever = 0, facetoface = 1, whereverbutstatic = 2 };

// Gives the reader the text for each situation. This specialisation has to come before any code
// that uses EnumNames for this type, which is why the name tables stand ahead of FishTalkMessage.
template <>
struct EnumNames<TalkScene> {
    static constexpr bool known = true;
    using T = TalkScene;
    // One pair for each of the 14 enumerators. An enumerator without a pair would have no name to
    // be matched by.
    static constexpr std::pair<T, const char*> items[] = {{T::startup, "startup"},
                                                          {T::gamestart, "gamestart"},
                                                          {T::stumped, "stumped"},
                                                          {T::gamewin, "gamewin"},
                                                          {T::praise, "praise"},
                                                          {T::wakeup, "wakeup"},
                                                          {T::encounterfish, "encounterfish"},
                                                          {T::dailyforuser, "dailyforuser"},
                                                          {T::hungry, "hungry"},
                                                          {T::eatnotenough, "eatnotenough"},
                                                          {T::eatfull, "eatfull"},
                                                          {T::activitystart, "activitystart"},
                                                          {T::encounterornaments, "encounterornaments"},
                                                          {T::story, "story"}};
};
// The same kind of table for the six moods.
template <>
struct EnumNames<TalkMood> {
    static constexpr bool known = true;
    using T = TalkMood;
    static constexpr std::pair<T, const char*> items[] = {{T::genty, "genty"},       {T::happily, "happily"},
                                                          {T::inspire, "inspire"},   {T::unhappy, "unhappy"},
                                                          {T::question, "question"}, {T::amazed, "amazed"}};
};
// The same for the three ways of showing a line; the names are single lower-case words.
template <>
struct EnumNames<TalkState> {
    static constexpr bool known = true;
    using T = TalkState;
    static constexpr std::pair<T, const char*> items[] = {
        {T::wherever, "wherever"}, {T::facetoface, "facetoface"}, {T::whereverbutstatic, "whereverbutstatic"}};
};

// One line a fish can say. DataManager::GetTalkMessages picks lines by scene alone, so a caller
// that cares about mood or state has to filter the result itself.
class FishTalkMessage {
public:
    int id = 0;
    std::string chinese;
    std::string english;  // shown in the fish's chat bubble
    TalkScene scene = TalkScene::startup;
    TalkMood mood = TalkMood::genty;
    TalkState state = TalkState::wherever;

    static constexpr auto Fields() {
        using T = FishTalkMessage;
        // The Chinese text is listed here, but LoadFishTalkMessageConfig does not name it among
        // the columns it passes to the reader, unlike the other five.
        return std::tuple{MakeField("id", &T::id),           MakeField("chinese", &T::chinese),
                          MakeField("english", &T::english), MakeField("scene", &T::scene),
                          MakeField("mood", &T::mood),       MakeField("state", &T::state)};
    }
};
