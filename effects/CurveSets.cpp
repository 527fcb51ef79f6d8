/*
 * Builds the scene object that holds the reward-curve settings from a JSON file.
 * CreateCurvesObject parses the text, then walks the CurveName values rather than the file's keys,
 * so the children are the same whatever the file holds. AddSet picks the component type for a
 * name, and a table of field names and member pointers tells Apply where each JSON value goes.
 * Values are written straight into the new component, so whatever the file leaves out or gets
 * wrong keeps its value from construction.
 */
#include "effects/CurveSets.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "effects/CurveBase.h"
#include "effects/CurveParams.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace {

using Json = nlohmann::json;
using engine::AnimationCurve;

// The fields a set takes from its entry, by name.
struct Fields {
    // Each name is a JSON key and each pointer leads into a live component, so a table is only
    // good while that component exists. It is built and used up within one Apply call.
    std::vector<std::pair<std::string_view, float*>> numbers;
    std::vector<std::pair<std::string_view, AnimationCurve*>> curves;
};

// Leaves out curveName, which AddSet sets itself, so a "curveName" key in the file counts as
// unknown. A new member is loaded from the file only once it is listed in its table.
Fields FieldsOf(CurveParams& s) {
    return {{{"top", &s.top},
             {"bottom", &s.bottom},
             {"left", &s.left},
             {"right", &s.right},
             {"time", &s.time},
             {"internalTime", &s.internalTime},
             {"maxSize", &s.maxSize},
             {"minSize", &s.minSize},
             {"showTime", &s.showTime},
             {"maxTime", &s.maxTime},
             {"minTime", &s.minTime},
             {"originSize", &s.originSize},
             {"t", &s.t},
             {"upTime", &s.upTime}},
            {{"curve", &s.curve},
             {"maxCurve", &s.maxCurve},
             {"minCurve", &s.minCurve},
             {"curveX", &s.curveX},
             {"curveUpY", &s.curveUpY},
             {"curveDownY", &s.curveDownY}}};
}

// Serves GetKey and GetKeyResultUI, separate types with the same member names. A type that lacks
// one of these members fails to compile.
template <typename KeySet>
Fields KeyFields(KeySet& s) {
    return {{{"top", &s.top},
             {"bottom", &s.bottom},
             {"left", &s.left},
             {"right", &s.right},
             {"time", &s.time},
             {"nextFlyItemShowDelay", &s.nextFlyItemShowDelay},
             {"internalTime", &s.internalTime},
             {"maxSize", &s.maxSize},
             {"minSize", &s.minSize},
             {"showTime", &s.showTime},
             {"originSize", &s.originSize}},
            {{"curve", &s.curve}}};
}

Fields FieldsOf(Coin3DFlyFromResult& s) {
    return {{{"startFlyDelay", &s.startFlyDelay},
             {"internalTime", &s.internalTime},
             {"secondPointOffsetX", &s.secondPointOffsetX},
             {"secondPointOffsetY", &s.secondPointOffsetY},
             {"flyInternalTime", &s.flyInternalTime},
             {"thirdPointOffsetX", &s.thirdPointOffsetX},
             {"thirdPointOffsetY", &s.thirdPointOffsetY},
             {"time2", &s.time2},
             {"endSize", &s.endSize},
             {"originSize", &s.originSize}},
            {{"curve2", &s.curve2}}};
}

Fields FieldsOf(FallGift& s) {
    return {{{"top", &s.top},
             {"bottom", &s.bottom},
             {"waitGiftOpenTime", &s.waitGiftOpenTime},
             {"time", &s.time},
             {"maxSize", &s.maxSize},
             {"minSize", &s.minSize},
             {"maxTime", &s.maxTime},
             {"minTime", &s.minTime},
             {"originSize", &s.originSize},
             {"upTime", &s.upTime}},
            {{"maxCurve", &s.maxCurve},
             {"minCurve", &s.minCurve},
             {"curveX", &s.curveX},
             {"curveUpY", &s.curveUpY},
             {"curveDownY", &s.curveDownY}}};
}

// Shared by the three fish box sets; each still gets its own component, so their values can
// differ.
template <typename BoxSet>
Fields BoxFields(BoxSet& s) {
    return {{{"secondPointOffsetX", &s.secondPointOffsetX},
             {"secondPointOffsetY", &s.secondPointOffsetY},
             {"flyDelay", &s.flyDelay},
             {"moveTime", &s.moveTime},
             {"scaleTime", &s.scaleTime},
             {"endSize", &s.endSize}},
            {{"moveCurve", &s.moveCurve}, {"scaleCurve", &s.scaleCurve}}};
}

Fields FieldsOf(SocreMadnessPointsFly& s) {
    return {{{"flyTime", &s.flyTime},
             {"flyDelay", &s.flyDelay},
             {"conPointOffsetXtoStart", &s.conPointOffsetXtoStart},
             {"conPointOffsetYtoStart", &s.conPointOffsetYtoStart},
             {"originalScaleRate", &s.originalScaleRate},
             {"finalScaleRate", &s.finalScaleRate}},
            {{"flyCurve", &s.flyCurve}, {"scaleCurve", &s.scaleCurve}}};
}

template <typename TwoPointSet>
Fields TwoPointFields(TwoPointSet& s) {
    return {{{"flyTime", &s.flyTime},
             {"flyDelay", &s.flyDelay},
             {"firstConPointOffsetXtoStart", &s.firstConPointOffsetXtoStart},
             {"firstConPointOffsetYtoStart", &s.firstConPointOffsetYtoStart},
             {"secondConPointOffsetXtoStart", &s.secondConPointOffsetXtoStart},
             {"secondConPointOffsetYtoStart", &s.secondConPointOffsetYtoStart},
             {"originalScaleRate", &s.originalScaleRate},
             {"finalScaleRate", &s.finalScaleRate}},
            {{"flyCurve", &s.flyCurve}, {"scaleCurve", &s.scaleCurve}}};
}

// A keyed curve: a list of keys, each [time, value] or [time, value, inTangent, outTangent].
std::optional<AnimationCurve> ReadCurve(const Json& v) {
    if (!v.is_array() || v.empty()) return std::nullopt;
    std::vector<engine::Keyframe> keys;
    for (const Json& k : v) {
        // Tangents come as a pair or not at all: [0, 1] and [0, 1, 0, 2] are accepted, [0, 1, 0]
        // is not. One bad key rejects the whole curve, so no half-read curve gets out.
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) return std::nullopt;
        // Checked before the get<float>() calls below, which would throw on a string or a nested
        // list.
        for (const Json& n : k)
            if (!n.is_number()) return std::nullopt;
        // A two-number key has both tangents 0, so [0.5, 1] gives time 0.5, value 1 and a curve
        // that is flat there.
        engine::Keyframe key{k[0].get<float>(), k[1].get<float>(), 0, 0};
        if (k.size() == 4) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

// Applies the entry's fields; a field of the wrong form keeps its in-code value and
// an unknown field is ignored, each with a log line naming the set and the field.
void Apply(const Json& entry, const Fields& fields, std::string_view setName, const std::string& path) {
    // Driven by the file's keys, so a field that the entry does not mention keeps its in-code
    // value without a log line.
    for (const auto& [key, value] : entry.items()) {
        bool known = false;
        for (const auto& [name, out] : fields.numbers) {
            if (name != key) continue;
            known = true;
            // Whole numbers and fractions both load, so 50 and 50.0 are the same; a quoted "50" is
            // refused.
            if (value.is_number()) *out = value.get<float>();
            else engine::Log::Error(path, ": set \"", setName, "\": field \"", key, "\" is not a number; kept ", *out);
        }
        for (const auto& [name, out] : fields.curves) {
            if (name != key) continue;
            known = true;
            if (auto curve = ReadCurve(value)) *out = std::move(*curve);
            else
                engine::Log::Error(path, ": set \"", setName, "\": field \"", key,
                                   "\" is not a list of keys [time, value(, in, out)]; kept the in-code curve");
        }
        // A matching name counts as known even when its value was refused, so a bad value is not
        // reported a second time as an unknown field.
        if (!known) engine::Log::Warning(path, ": set \"", setName, "\": unknown field \"", key, "\" ignored");
    }
}

// The component comes first because the table needs the addresses of its members. A null entry
// skips both the table and Apply.
template <typename T>
void Make(engine::GameObject* go, const Json* entry, std::string_view setName, const std::string& path,
          Fields (*fieldsOf)(T&)) {
    T* set = go->AddComponent<T>();
    if (entry) Apply(*entry, fieldsOf(*set), setName, path);
}

void AddSet(engine::GameObject* go, CurveName name, const Json* entry, const std::string& path) {
    const std::string_view setName = CurveNameText(name);
    // There is no default case, so a compiler can warn about a CurveName that is not handled; such
    // a name would get a child without a component.
    switch (name) {
        case CurveName::GetCoin:
        case CurveName::CoinFall:
        case CurveName::Coin3DFly:
        case CurveName::GetGameProp: {
            CurveParams* set = go->AddComponent<CurveParams>();
            // All four names create the same type, whose curveName starts as GetCoin, so this line
            // is what tells the four components apart.
            set->curveName = name;
            if (entry) Apply(*entry, FieldsOf(*set), setName, path);
            return;
        }
        case CurveName::GetKey: return Make<GetKey>(go, entry, setName, path, &KeyFields<GetKey>);
        case CurveName::GetKeyResultUI:
            return Make<GetKeyResultUI>(go, entry, setName, path, &KeyFields<GetKeyResultUI>);
        case CurveName::Coin3DFlyFromResult: return Make<Coin3DFlyFromResult>(go, entry, setName, path, &FieldsOf);
        case CurveName::GiftFall: return Make<FallGift>(go, entry, setName, path, &FieldsOf);
        case CurveName::FishBoxCoinFly:
            return Make<FishBoxCoinFly>(go, entry, setName, path, &BoxFields<FishBoxCoinFly>);
        case CurveName::FishBoxPropFly:
            return Make<FishBoxPropFly>(go, entry, setName, path, &BoxFields<FishBoxPropFly>);
        case CurveName::FishBoxFishtankFly:
            return Make<FishBoxFishtankFly>(go, entry, setName, path, &BoxFields<FishBoxFishtankFly>);
        case CurveName::SocreMadnessPointsFly: return Make<SocreMadnessPointsFly>(go, entry, setName, path, &FieldsOf);
        case CurveName::ScoreMadnesssTargetFly:
            return Make<ScoreMadnesssTargetFly>(go, entry, setName, path, &TwoPointFields<ScoreMadnesssTargetFly>);
        case CurveName::ScoreMadnessSIngleRewardFly:
            return Make<ScoreMadnessSIngleRewardFly>(go, entry, setName, path,
                                                     &TwoPointFields<ScoreMadnessSIngleRewardFly>);
    }
}

}  // namespace

namespace CurveSets {

engine::GameObject* CreateCurvesObject(const std::string& path) {
    // Starts as an empty object so that the loops below work unchanged when the file is missing or
    // broken.
    Json file = Json::object();
    if (auto text = engine::Resources::LoadText(path)) {
        // With exceptions turned off, bad JSON gives a discarded value, which is not an object and
        // so takes the same error path as a file holding a list.
        Json parsed = Json::parse(*text, nullptr, false);
        if (parsed.is_object()) file = std::move(parsed);
        else engine::Log::Error(path, ": not a JSON object; every reward-curve set has its in-code values");
    } else {
        engine::Log::Error(path, ": missing; every reward-curve set has its in-code values");
    }
    // Catches misspelt set names, which the loop over CurveName below would never look up.
    for (const auto& [key, value] : file.items()) {
        if (!CurveNameFromText(key)) engine::Log::Warning(path, ": unknown set \"", key, "\" ignored");
    }

    engine::GameObject* root = engine::GameObject::Create("Curves");
    // Counts on the CurveName values running from 0 to kCurveNameCount - 1 without gaps; a member
    // numbered outside that range would get no set.
    for (int i = 0; i < kCurveNameCount; ++i) {
        const auto name = static_cast<CurveName>(i);
        const std::string setName(CurveNameText(name));
        // Points into file, so it is valid only during this function; AddSet copies the values
        // out.
        const Json* entry = nullptr;
        if (auto it = file.find(setName); it != file.end()) {
            if (it->is_object()) entry = &*it;
            else engine::Log::Error(path, ": set \"", setName, "\" is not an object; it has its in-code values");
        } else if (!file.empty()) {
            // Skipped when there are no entries at all, so a missing or unreadable file, already
            // reported above, does not add another line for each set.
            engine::Log::Error(path, ": set \"", setName, "\" missing; it has its in-code values");
        }
        AddSet(engine::GameObject::Create(setName, root->transform()), name, entry, path);
    }
    return root;
}

}  // namespace CurveSets
