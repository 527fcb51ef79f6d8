/*
 * Follows the reward animation settings from their data file to the lookups that flights use.
 * CreateCurvesObject builds an object named Curves whose components hold one set each, logging
 * whatever in the file it can't use; InitCurvePrefab then has the CurveController collect them. A
 * name leads either to a generic CurveParams or to a typed set, and each kind has its own lookup.
 * The object must exist before the controller is initialised, which is why the tests build it
 * first and call Registry afterwards.
 */
#include <gtest/gtest.h>

#include "effects/CurveController.h"
#include "effects/CurveSets.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "tests/engine/EngineReset.h"

namespace {

using engine::GameObject;

struct RewardCurves : ::testing::Test {
    // Resource overrides are global, so they are dropped here before the engine is reset;
    // otherwise the test file would stay in place for later tests.
    void TearDown() override {
        engine::Resources::ClearOverrides();
        enginetest::ResetEngine();
    }
    // Collects the sets anew on each call, so call it after building or replacing the Curves
    // object. The pointers it leads to are components of that object and die with it.
    static CurveController& Registry() {
        CurveController::Instance().InitCurvePrefab();
        return CurveController::Instance();
    }
};

TEST_F(RewardCurves, TheShippedFileGivesEveryNameItsSetWithRunnableFlights) {
    // The capture has to start before the load, or the warnings of the load would be missed.
    engine::LogCapture log(engine::LogLevel::Warning);
    CurveSets::CreateCurvesObject();
    EXPECT_EQ(log.Text(), "") << "the shipped file names every set and every field rightly";
    CurveController& r = Registry();
    // For each name exactly one of the two lookups answers: four names are generic, the rest have
    // typed sets.
    for (int i = 0; i < kCurveNameCount; ++i) {
        const auto name = static_cast<CurveName>(i);
        const bool generic = name == CurveName::GetCoin || name == CurveName::CoinFall ||
                             name == CurveName::Coin3DFly || name == CurveName::GetGameProp;
        EXPECT_EQ(r.GetCurveParams(name) != nullptr, generic) << CurveNameText(name);
        EXPECT_EQ(r.GetCurveInfo(name) != nullptr, !generic) << CurveNameText(name);
    }
    // The dropped coin's fall and flight take time and are eased by authored curves.
    const CurveParams* fall = r.GetCurveParams(CurveName::CoinFall);
    const CurveParams* fly = r.GetCurveParams(CurveName::Coin3DFly);
    ASSERT_TRUE(fall && fly);
    // These checks hold relations, not exact numbers, so the file can be retuned freely as long as
    // upTime stays below t and left below right.
    EXPECT_GT(fall->t, fall->upTime);
    EXPECT_GT(fall->upTime, 0);
    EXPECT_GT(fall->top, 0);
    EXPECT_LT(fall->left, fall->right);
    EXPECT_GT(fly->t, 0);
    // An easing curve has to run from 0 to 1 and needs at least two keys to do so.
    for (const engine::AnimationCurve* c :
         {&fall->curveX, &fall->curveUpY, &fall->curveDownY, &fly->curveX, &fly->curveUpY}) {
        ASSERT_GE(c->length(), 2);
        EXPECT_FLOAT_EQ(c->Evaluate(0), 0);
        EXPECT_FLOAT_EQ(c->Evaluate(1), 1);
    }
    auto* key = r.GetCurveInfo<GetKey>(CurveName::GetKey);
    ASSERT_TRUE(key);
    EXPECT_GT(key->time, 0);
    EXPECT_GT(key->curve.length(), 1);
    EXPECT_TRUE(r.GetCurveInfo<FallGift>(CurveName::GiftFall));
    // Asking for a type that does not match the set under that name gives null, not a wrongly cast
    // pointer.
    EXPECT_EQ(r.GetCurveInfo<FallGift>(CurveName::GetKey), nullptr);
}

TEST_F(RewardCurves, AMissingOrBrokenSetKeepsItsInCodeValuesWithALogLine) {
    // Good and bad entries are mixed on purpose: t and curveX are usable, upTime is text, the key
    // in curveUpY has three numbers, and Coin3DFly is a number where an object belongs. One bad
    // field must not cost the set its good ones.
    engine::Resources::SetOverride("Data/TestCurves", R"({
        "CoinFall": {"t": 0.9, "upTime": "fast", "curveX": [[0, 0], [1, 1]], "curveUpY": [[0, 0, 0]], "colour": 3},
        "Coin3DFly": 5,
        "NoSuchSet": {}
    })");
    engine::LogCapture log(engine::LogLevel::Warning);
    CurveSets::CreateCurvesObject("Data/TestCurves");
    CurveController& r = Registry();
    const CurveParams* fall = r.GetCurveParams(CurveName::CoinFall);
    ASSERT_TRUE(fall);
    EXPECT_FLOAT_EQ(fall->t, 0.9f);
    EXPECT_FLOAT_EQ(fall->upTime, 0) << "a value of the wrong form keeps the in-code one";
    EXPECT_EQ(fall->curveX.length(), 2);
    EXPECT_EQ(fall->curveUpY.length(), 0);
    // The file does not mention top, so 50 is the in-code value.
    EXPECT_FLOAT_EQ(fall->top, 50);
    EXPECT_TRUE(log.Contains("\"upTime\" is not a number"));
    EXPECT_TRUE(log.Contains("\"curveUpY\" is not a list of keys"));
    EXPECT_TRUE(log.Contains("unknown field \"colour\""));
    EXPECT_TRUE(log.Contains("set \"Coin3DFly\" is not an object"));
    EXPECT_TRUE(log.Contains("unknown set \"NoSuchSet\""));
    EXPECT_TRUE(log.Contains("set \"GetKey\" missing"));
    // Every set is still there, with the in-code values.
    const CurveParams* fly = r.GetCurveParams(CurveName::Coin3DFly);
    ASSERT_TRUE(fly);
    EXPECT_FLOAT_EQ(fly->minSize, 0.8f);
    auto* box = r.GetCurveInfo<FishBoxPropFly>(CurveName::FishBoxPropFly);
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->endSize, 0.6f);
    auto* result = r.GetCurveInfo<GetKeyResultUI>(CurveName::GetKeyResultUI);
    ASSERT_TRUE(result);
    EXPECT_FLOAT_EQ(result->showTime, 0);

    log.Clear();
    // The old object has to go at once, because a second one of the same name would make the
    // search by name ambiguous. The log is cleared first so that the line below can only come from
    // the second load.
    GameObject::DestroyImmediate(GameObject::Find("Curves"));
    CurveSets::CreateCurvesObject("Data/NoCurvesHere");
    EXPECT_TRUE(log.Contains("Data/NoCurvesHere: missing"));
    EXPECT_TRUE(Registry().GetCurveParams(CurveName::GetCoin));
}

TEST_F(RewardCurves, LookupsTakeTheFirstActiveSetOfTheirOwnKind) {
    GameObject* root = GameObject::Create("Curves");
    // Children are added in lookup order, so the hidden set comes before the active ones and would
    // win if inactive objects counted.
    auto add = [&](const char* name) { return GameObject::Create(name, root->transform()); };
    GameObject* hidden = add("hidden");
    hidden->AddComponent<CurveParams>()->curveName = CurveName::GetCoin;
    hidden->SetActive(false);
    CurveParams* first = add("first")->AddComponent<CurveParams>();
    first->curveName = CurveName::GetCoin;
    add("second")->AddComponent<CurveParams>()->curveName = CurveName::GetCoin;
    // A generic set carrying a typed set's name, and a typed set only.
    add("generic")->AddComponent<CurveParams>()->curveName = CurveName::GetKey;
    // No curveName is set here: the typed set brings its own, as the lookup by FishBoxCoinFly
    // shows.
    auto* box = add("box")->AddComponent<FishBoxCoinFly>();
    CurveController& r = Registry();
    EXPECT_EQ(r.GetCurveParams(CurveName::GetCoin), first);
    // The generic set does carry the name GetKey, but the typed lookup passes over it; two lines
    // down the generic lookup passes over the typed set in the same way.
    EXPECT_EQ(r.GetCurveInfo(CurveName::GetKey), nullptr);
    EXPECT_EQ(r.GetCurveInfo(CurveName::FishBoxCoinFly), box);
    EXPECT_EQ(r.GetCurveParams(CurveName::FishBoxCoinFly), nullptr);
    EXPECT_EQ(r.GetCurveParams(CurveName::Coin3DFly), nullptr);
    // Turning each name into text and back catches a name that is missing or doubled in either
    // direction.
    for (int i = 0; i < kCurveNameCount; ++i)
        EXPECT_EQ(CurveNameFromText(CurveNameText(static_cast<CurveName>(i))), static_cast<CurveName>(i));
}

}  // namespace
