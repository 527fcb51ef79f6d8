/*
 * Checks that saved records survive being written as JSON and read back, in both the ObjectMapping
 * and the TypedConverter form. Sample<T>::Make supplies a filled value for each type in
 * RecordTypes, and the typed suite sends it through write, read and write again, then tries
 * damaged input. The plain tests pin exact texts, the date-time formats and the field-by-field
 * tolerant reader. A field proves its round trip only where its sample value differs from the
 * default, because the reading starts from a default record.
 */
#include <gtest/gtest.h>

#include "data/records/AdsMethodData.h"
#include "data/records/ArchitectureData.h"
#include "data/records/CardStyleData.h"
#include "data/records/CommonData.h"
#include "data/records/DailyChallengeData.h"
#include "data/records/DataSetting.h"
#include "data/records/DataStatistics.h"
#include "data/records/FirebaseData.h"
#include "data/records/FishData.h"
#include "data/records/FishTankData.h"
#include "data/records/GameEventData.h"
#include "data/records/GameProp.h"
#include "data/records/GameWinData.h"
#include "data/records/GuideData.h"
#include "data/codec/JsonFieldReader.h"
#include "data/codec/RecordJson.h"
#include "data/records/RemainData.h"
#include "data/records/ScoreMadnessData.h"
#include "data/records/SettingData.h"
#include "data/records/UnlockFishData.h"
#include "data/records/UserData.h"

namespace {

using Assets::Scripts::Guide::Data::GuideData;
using Assets::Scripts::Guide::Data::GuideState;

// Every saved record with each field away from its default.
UserData SampleUser() {
    UserData u;
    // ExactTextForms searches for the literal JSON of several of these values, so changing Coin,
    // FishFoodNum, the cups or faLevelVersion here means changing the expected strings there too.
    u.Name = "Player12345678";
    u.Coin = 250;
    u.FishFoodNum = 7;
    u.SceneIDs = {1, 3};
    // Two inner keys under one outer key give {"12":{"3":1,"18":1}}. The key 3 has to stay ahead
    // of 18, which sorting the keys as text would reverse.
    u.CurMonthCups[12].Set(3, 1);
    u.CurMonthCups[12].Set(18, 1);
    u.buyFishCount.Set(5, 2);
    u.versionCode = 1.5f;
    u.shouldUseNewVersion = true;
    u.faLevelVersion = {"2", true};
    return u;
}

// The general template has no body, so a type put into RecordTypes without its own specialization
// stops the build instead of being tested with an empty record.
template <typename T>
struct Sample;
template <>
struct Sample<UserData> {
    static UserData Make() { return SampleUser(); }
};
template <>
struct Sample<FishData> {
    static FishData Make() {
        FishData f("1766052000", 3, "Bubbles");
        f.hunger = 40;
        f.love = 2;
        return f;
    }
};
template <>
struct Sample<ArchitectureData> {
    static ArchitectureData Make() {
        ArchitectureData a("176605200012", 12);
        // pos is optional and holds a value here; the tolerant test below covers the empty case.
        // All three numbers are exact in binary, so comparing with == after the round trip does
        // not depend on rounding.
        a.pos = std::vector<double>{1.5, -2, 0.25};
        a.rotate = 180;
        a.isInit = true;
        return a;
    }
};
template <>
struct Sample<FishTankData> {
    // The two values differ, so a reader that mixed up the switches would fail the comparison.
    static FishTankData Make() { return {true, false}; }
};
template <>
struct Sample<SettingData> {
    static SettingData Make() {
        SettingData s;
        s.draw3 = 1;
        s.skin.cardBack = "Card-Back-BG-03";
        return s;
    }
};
template <>
struct Sample<AdsMethodData> {
    static AdsMethodData Make() {
        AdsMethodData a;
        // One of the entries that start as null gets a value while the others stay null, so a
        // single round trip covers both an object and null.
        a.PauseCoin = AdsMethodData::FaAdData{2, 1};
        a.date = SaveTime::Make(2026, 12, 18);
        a.dayNum = 4;
        return a;
    }
};
template <>
struct Sample<GameEventData> {
    static GameEventData Make() {
        GameEventData g;
        g.day = 3;
        g.date = SaveTime::Make(2026, 12, 18);
        g.gameTime = 40;
        g.dailyGameTime = 12.5f;
        g.storedFish.Set("1003", 2);
        return g;
    }
};
template <>
struct Sample<GameWinData> {
    static GameWinData Make() { return {1200, 95, 301, true}; }
};
template <>
struct Sample<DailyChallengeData> {
    static DailyChallengeData Make() {
        DailyChallengeData d;
        // The key is the year and month with a trailing hyphen, and a day is found by its position
        // in the list, counted from 0: entry 0 is the 1st, finished with level id 17, and entry 1
        // is the 2nd.
        d.dayData["2026-12-"].dayStateList = {{DayStateEnum::Finish, 17}, {DayStateEnum::Lock, 0}};
        d.sum = 1;
        return d;
    }
};
template <>
struct Sample<CommonData> {
    static CommonData Make() {
        CommonData c;
        c.lastLoginTime = SaveTime::Make(2026, 12, 18);
        c.isFreeCoins = 1;
        // Hour, minute and second are all nonzero, so the comparison fails if a form loses any
        // part of the time.
        c.freeCoinsEndDateTime = SaveTime::Make(2026, 12, 18, 22, 30, 5);
        return c;
    }
};
template <>
struct Sample<CardStyleData> {
    static CardStyleData Make() { return {3}; }
};
template <>
struct Sample<UnlockFishData> {
    static UnlockFishData Make() { return {2, 4, 60}; }
};
template <>
struct Sample<RemainData> {
    static RemainData Make() {
        RemainData r;
        r.isLogin = true;
        r.FirstLoginTime = SaveTime::Make(2026, 12, 15, 9, 1, 2);
        r.days[2].IsRemain = true;
        return r;
    }
};
template <>
struct Sample<GameProp> {
    static GameProp Make() {
        GameProp p;
        p.hintTimes = 5;
        p.doubleScoreMinutes = 30;
        // This end date is a text field, not a DateTime, so it must come back character for
        // character. Its shape is the one SaveTime::FullText produces.
        p.doubleScoreEndDate = "Friday, 18 December 2026 10:30:00";
        return p;
    }
};
template <>
struct Sample<GuideData> {
    static GuideData Make() {
        GuideData g;
        // Guide states are written as their numbers: ExactTextForms expects FINISHED to appear as
        // 2 at the start of this record's text.
        g.howToPlay = GuideState::FINISHED;
        g.feedFish = GuideState::START;
        return g;
    }
};
template <>
struct Sample<FirebaseData> {
    static FirebaseData Make() { return {2, 5, 100.5f, 3, 9}; }
};
template <>
struct Sample<ScoreMadnessData> {
    static ScoreMadnessData Make() {
        ScoreMadnessData s;
        s.isInScoreMadness = true;
        s.curScoreMadnessLevelScore = 50;
        s.waitRecieveLevels = {0, 1};
        return s;
    }
};
template <>
struct Sample<SolitaireMarlune::DataSetting::DataSettingSave> {
    static auto Make() {
        SolitaireMarlune::DataSetting::DataSettingSave s;
        s.music = false;
        return s;
    }
};
template <>
struct Sample<SolitaireMarlune::DataStatistics::DataStatisticsSave> {
    static auto Make() {
        SolitaireMarlune::DataStatistics::DataStatisticsSave s;
        s.playtimes = 3;
        s.lastPlayLevelType = QuorlyGame::Define::LevelType::DAILY;
        return s;
    }
};

// The fixture holds no state; it is a template because the typed suite instantiates it once per
// record type. Covering a further record takes two steps: add it to RecordTypes and give it a
// Sample specialization.
template <typename T>
class RecordRoundTrip : public ::testing::Test {};
using RecordTypes =
    ::testing::Types<UserData, FishData, ArchitectureData, FishTankData, SettingData, AdsMethodData, GameEventData,
                     GameWinData, DailyChallengeData, CommonData, CardStyleData, UnlockFishData, RemainData, GameProp,
                     GuideData, FirebaseData, ScoreMadnessData, SolitaireMarlune::DataSetting::DataSettingSave,
                     SolitaireMarlune::DataStatistics::DataStatisticsSave>;
TYPED_TEST_SUITE(RecordRoundTrip, RecordTypes);

// Write, read back into a default record, write again: same record, same text, in both
// forms; unknown keys are skipped and absent keys keep the default.
TYPED_TEST(RecordRoundTrip, BothFormsReadBackExactly) {
    const TypeParam sample = Sample<TypeParam>::Make();
    for (JsonForm form : {JsonForm::ObjectMapping, JsonForm::TypedConverter}) {
        const std::string text = RecordJson::Write(sample, form);
        TypeParam back{};
        std::string error;
        ASSERT_TRUE(RecordJson::Read(text, back, form, error)) << error << "\n" << text;
        EXPECT_TRUE(back == sample) << text;
        // Comparing the texts catches what record equality cannot show, such as a changed key
        // order or 20 turning into 20.0.
        EXPECT_EQ(RecordJson::Write(back, form), text);

        // Json keeps its keys in written order, so begin() is the first declared field and the
        // added key lands at the end, where it cannot be the one erased.
        Json withExtra = Json::parse(text);
        withExtra["noSuchField"] = 1;
        const std::string firstKey = withExtra.begin().key();
        withExtra.erase(firstKey);
        TypeParam partial{};
        ASSERT_TRUE(RecordJson::FromJson(withExtra, partial, form, error)) << error;
        // Only the removed field is compared, since the others were filled from the sample. Going
        // through ToJson lets code shared by all record types reach a field it knows just by its
        // key.
        EXPECT_EQ(RecordJson::ToJson(partial, form)[firstKey], RecordJson::ToJson(TypeParam{}, form)[firstKey]);
    }
}

// A value of the wrong type fails the read and leaves the record as it was.
TYPED_TEST(RecordRoundTrip, MistypedOrTruncatedTextFailsWithoutChangingTheRecord) {
    const TypeParam sample = Sample<TypeParam>::Make();
    const std::string text = RecordJson::Write(sample, JsonForm::ObjectMapping);
    Json mistyped = Json::parse(text);
    // The replacement must be refused whatever type the first field has. A list holding an object
    // is neither a number, a text, a switch nor a record, and it does not pass as a list of
    // numbers either.
    mistyped.begin().value() = Json::array({Json::object()});
    // Three different failures: text cut in half, where the outer brace is never closed; valid
    // JSON with one field of the wrong type; and valid JSON whose root is a list instead of an
    // object.
    for (const std::string& bad : {text.substr(0, text.size() / 2), mistyped.dump(), std::string("[1,2]")}) {
        // Starting from the filled sample, not a default record, reveals a read that clears the
        // target before it fails.
        TypeParam r = sample;
        std::string error;
        EXPECT_FALSE(RecordJson::Read(bad, r, JsonForm::ObjectMapping, error)) << bad;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(r == sample);
    }
}

TEST(RecordJson, ExactTextForms) {
    UserData u = SampleUser();
    Json j = Json::parse(RecordJson::Write(u, JsonForm::ObjectMapping));
    std::string text = RecordJson::Write(u, JsonForm::ObjectMapping);
    // Coin is a floating-point field and keeps its .0 even when whole, while the integer
    // FishFoodNum has none. The comma after 7 makes sure that the number ends there.
    EXPECT_NE(text.find("\"Coin\":250.0"), std::string::npos);
    EXPECT_NE(text.find("\"FishFoodNum\":7,"), std::string::npos);
    EXPECT_NE(text.find("\"CurMonthCups\":{\"12\":{\"3\":1,\"18\":1}}"), std::string::npos);
    EXPECT_NE(text.find("\"faLevelVersion\":{\"LevelVersion\":\"2\",\"IsActive\":true}"), std::string::npos);
    EXPECT_EQ(j.begin().key(), "Name");  // declaration order

    GameEventData g;
    // The same whole number is written differently by the two forms: 20 in ObjectMapping, 20.0 in
    // TypedConverter.
    g.gameTime = 20;
    // A float must be printed with its own shortest digits. Widened to double first, 0.1f would
    // come out as 0.10000000149011612.
    g.dailyGameTime = 0.1f;
    // Single-digit month, day, minute and second check the zero padding, and month 3 with day 5
    // tells month-first from day-first order.
    g.date = SaveTime::Make(2027, 3, 5, 14, 7, 9);
    std::string om = RecordJson::Write(g, JsonForm::ObjectMapping);
    EXPECT_NE(om.find("\"date\":\"03/05/2027 14:07:09\""), std::string::npos) << om;
    EXPECT_NE(om.find("\"gameTime\":20,\"dailyGameTime\":0.1,"), std::string::npos) << om;
    std::string tc = RecordJson::Write(g, JsonForm::TypedConverter);
    EXPECT_NE(tc.find("\"date\":\"2027-03-05T14:07:09\""), std::string::npos) << tc;
    EXPECT_NE(tc.find("\"gameTime\":20.0"), std::string::npos) << tc;

    AdsMethodData a;  // only FreeFishFood exists; the others are null
    // The whole text is compared, which fixes the key order and shows that empty entries are
    // written as null, not left out.
    EXPECT_EQ(RecordJson::Write(a, JsonForm::ObjectMapping),
              "{\"HomeFreeCoin\":null,\"PauseCoin\":null,\"StarBoxDouble\":null,\"LevelDouble\":null,"
              "\"FreeFishFood\":{\"num\":0,\"frq\":0},\"date\":\"01/01/0001 00:00:00\",\"dayNum\":0}");

    // A stored text value is the JSON string literal; an integer its digits.
    EXPECT_EQ(RecordJson::Write(std::string("Activity/\"Score\""), JsonForm::TypedConverter),
              "\"Activity/\\\"Score\\\"\"");
    EXPECT_EQ(RecordJson::Write(25, JsonForm::TypedConverter), "25");
    // The first 27 characters end exactly at the closing quote of the second key, so this pins the
    // number and the field after it but not the rest.
    EXPECT_EQ(RecordJson::Write(Sample<GuideData>::Make(), JsonForm::ObjectMapping).substr(0, 27),
              "{\"howToPlay\":2,\"unlockFish\"");
}

TEST(SaveTime, TextFormsAndDayRules) {
    const DateTime t = SaveTime::Make(2026, 12, 18, 0, 0, 0);
    EXPECT_EQ(SaveTime::Text(t), "12/18/2026 00:00:00");
    EXPECT_EQ(SaveTime::IsoText(SaveTime::Make(2027, 3, 5, 14, 7, 9)), "2027-03-05T14:07:09");
    EXPECT_EQ(SaveTime::FullText(SaveTime::Make(2026, 12, 18, 10, 30)), "Friday, 18 December 2026 10:30:00");
    // Every written form reads back through the one date-time reader.
    for (DateTime w : {t, SaveTime::Make(2027, 3, 5, 14, 7, 9), SaveTime::Zero()})
        for (const std::string& text : {SaveTime::Text(w), SaveTime::IsoText(w), SaveTime::FullText(w)})
            EXPECT_EQ(Helper::ParseDateTime(text), w) << text;
    // GapDay counts full 24-hour spans, whereas IsOneDay compares calendar dates. From 23:00 to
    // 01:00 is two hours, so the gap is 0 although the dates differ.
    EXPECT_EQ(SaveTime::GapDay(SaveTime::Make(2024, 3, 1, 23), SaveTime::Make(2024, 3, 2, 1)), 0);
    EXPECT_FALSE(SaveTime::IsOneDay(SaveTime::Make(2024, 3, 1, 23), SaveTime::Make(2024, 3, 2, 1)));
    // 47 hours hold one full day; the remaining 23 hours are dropped, not rounded up.
    EXPECT_EQ(SaveTime::GapDay(SaveTime::Make(2024, 3, 1), SaveTime::Make(2024, 3, 2, 23)), 1);
    EXPECT_EQ(SaveTime::Text(SaveTime::Zero()), "01/01/0001 00:00:00");
}

// The tolerant walk of a record's field list: numbers and switches saved as texts read
// alike, a field that cannot be used keeps its default and is named with its record's
// prefix, a nested record is walked the same way, and fields left to the caller are not
// touched.
TEST(RecordJson, ReadTolerantKeepsDefaultsOfUnreadableFields) {
    const Json stored = Json::parse(R"({"sound":"0","music":1.0,"draw3":2,"leftHand":[1],"autoGuide":"yes",)"
                                    R"("skin":{"id":"7","rank":3,"suit":{"a":1},"cardBack":"B2"},"autoFollow":null})");
    SettingData s;
    // Set before the walk, so the null case is checked against a value the record already held.
    s.autoFollow = 0;
    std::vector<std::string> problems;
    // The result is true although five fields are refused: those are only collected in problems.
    // False is kept for input that is not an object at all, as in the last check of this test.
    ASSERT_TRUE(RecordJson::ReadTolerant(stored, s, JsonForm::ObjectMapping, problems, "set."));
    EXPECT_EQ(s.sound, 0);
    EXPECT_EQ(s.music, 1);
    EXPECT_EQ(s.draw3, 0);       // outside 0..1
    EXPECT_EQ(s.leftHand, 0);    // a list
    EXPECT_EQ(s.autoGuide, 0);   // not a number
    EXPECT_EQ(s.autoFollow, 0);  // null: the value held
    EXPECT_EQ(s.skin.id, 7);
    EXPECT_EQ(s.skin.rank, "3");
    EXPECT_EQ(s.skin.suit, "0");
    EXPECT_EQ(s.skin.cardBack, "B2");
    // Comparing whole vectors pins the order and wording of the messages too. A nested name grows
    // from its prefixes: "set." plus "skin." plus "suit".
    EXPECT_EQ(problems, (std::vector<std::string>{"set.draw3: value 2 outside [0, 1]",
                                                  "set.leftHand: expected an integer, found [1]",
                                                  "set.autoGuide: expected an integer, found \"yes\"",
                                                  "set.skin.suit: expected a text, found {\"a\":1}",
                                                  "set.autoFollow: expected an integer, found null"}));

    ArchitectureData a;
    problems.clear();
    const Json decoration = Json::parse(R"({"id":"12","scale":"0.5","rotate":400,"pos":"left","isInit":"true"})");
    // The last argument names the fields left to the caller. The id "12" could be read as a number
    // and still stays 0, and the unusable pos produces no message.
    ASSERT_TRUE(RecordJson::ReadTolerant(decoration, a, JsonForm::ObjectMapping, problems, "", {"pos", "id"}));
    EXPECT_EQ(a.id, 0);
    EXPECT_EQ(a.scale, 0.5);
    EXPECT_EQ(a.rotate, 0);
    EXPECT_FALSE(a.pos.has_value());
    EXPECT_TRUE(a.isInit);
    EXPECT_EQ(problems, (std::vector<std::string>{"rotate: value 400 outside [-360, 360]"}));

    EXPECT_FALSE(RecordJson::ReadTolerant(Json::array(), a, JsonForm::ObjectMapping, problems));
}

}  // namespace
