/*
 * Turns JSON text into an AnimationClip, or logs one problem and gives up. A caller runs Parse and
 * hands the result to ReadClip, which goes through curves, keys and events and extends the node
 * path on the way down. The checks and the Read overloads return false through Fail, so ReadClip
 * can chain them with || and stop at the first failure. The clip is returned after everything has
 * been read, so a half-filled one never gets out.
 */
#include "engine/anim/AnimJsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/platform/Log.h"

namespace engine {

std::optional<AnimJsonReader::Json> AnimJsonReader::Parse(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // Syntax errors and numbers no double can hold (1e400) alike.
        Log::Error(file_, ": invalid JSON: ", e.what());
        return std::nullopt;
    }
}

bool AnimJsonReader::Fail(const std::string& node, const std::string& message) {
    Log::Error(file_, ": ", node.empty() ? "top level" : node, ": ", message);
    return false;
}

// Unknown fields are looked for first, so a misspelt required field is reported as unknown and not
// as missing: a key with "tme" for "time" fails with unknown field "tme".
bool AnimJsonReader::CheckObject(const Json& value, const std::string& node, std::initializer_list<const char*> allowed,
                                 std::initializer_list<const char*> required) {
    if (!value.is_object()) return Fail(node, "expected an object");
    for (const auto& [key, unused] : value.items()) {
        (void)unused;
        // The init capture gives the lambda an ordinary reference, since C++17 does not let a
        // lambda capture a structured binding by name.
        bool known = std::any_of(allowed.begin(), allowed.end(), [&key = key](const char* a) { return key == a; });
        if (!known) return Fail(node, "unknown field \"" + key + "\"");
    }
    for (const char* key : required) {
        if (!value.contains(key)) return Fail(node, std::string("missing field \"") + key + "\"");
    }
    return true;
}

bool AnimJsonReader::CheckArray(const Json& value, const std::string& node) {
    return value.is_array() || Fail(node, "expected an array");
}

// Absence counts as success here; whether a field must be present is settled by CheckObject's
// `required` list. JSON integers are accepted as well as fractions.
bool AnimJsonReader::Read(const Json& object, const char* key, const std::string& node, float& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number()) return Fail(Child(node, key), "expected a number");
    const double d = it->get<double>();
    // Tested as a double, because converting a value beyond the float range is undefined. 1e39 is
    // a valid double but is rejected here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return Fail(Child(node, key), "number out of range");
    out = static_cast<float>(d);
    return true;
}

bool AnimJsonReader::Read(const Json& object, const char* key, const std::string& node, int& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    // The library stores 2.0 as a floating-point number, so it is refused even though its value is
    // whole.
    if (!it->is_number_integer()) return Fail(Child(node, key), "expected an integer");
    // The parser stores non-negative integers as unsigned 64-bit and negative ones as signed, and
    // each is compared in its own type. Read as signed, 18446744073709551615 would turn into -1
    // and pass the range test.
    if (it->is_number_unsigned()
            ? it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : (it->get<std::int64_t>() < std::numeric_limits<int>::min() ||
               it->get<std::int64_t>() > std::numeric_limits<int>::max()))
        return Fail(Child(node, key), "integer out of range");
    out = it->get<int>();
    return true;
}

bool AnimJsonReader::Read(const Json& object, const char* key, const std::string& node, bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return Fail(Child(node, key), "expected true or false");
    out = it->get<bool>();
    return true;
}

bool AnimJsonReader::Read(const Json& object, const char* key, const std::string& node, std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return Fail(Child(node, key), "expected a text");
    out = it->get<std::string>();
    return true;
}

// Goes through the text overload of Read, so a missing field and an empty text both leave `out` at
// the caller's mode. The match is case-sensitive: "pingpong" is an error.
bool AnimJsonReader::ReadWrap(const Json& object, const char* key, const std::string& node, WrapMode& out) {
    std::string text;
    if (!Read(object, key, node, text)) return false;
    if (text.empty()) return true;
    if (text == "clamp") out = WrapMode::Clamp;
    else if (text == "loop") out = WrapMode::Loop;
    else if (text == "pingPong") out = WrapMode::PingPong;
    else return Fail(Child(node, key), "unknown wrap mode \"" + text + "\"");
    return true;
}

std::shared_ptr<AnimationClip> AnimJsonReader::ReadClip(const Json& value, const std::string& node,
                                                        const std::string& name) {
    if (!CheckObject(value, node, {"name", "length", "loop", "curves", "events"})) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    // The caller's name stands unless the JSON brings its own.
    clip->name = name;
    // -1 marks a missing length. SetLength must then not be called, as it would turn -1 into a
    // fixed length of 0 and stop the clip from deriving its length from keys and events. A
    // negative length in the JSON is treated as missing too.
    float length = -1;
    if (!Read(value, "name", node, clip->name) || !Read(value, "length", node, length) ||
        !Read(value, "loop", node, clip->loop)) {
        return nullptr;
    }
    if (length >= 0) clip->SetLength(length);

    if (auto curves = value.find("curves"); curves != value.end()) {
        const std::string curvesNode = Child(node, "curves");
        if (!CheckArray(*curves, curvesNode)) return nullptr;
        for (std::size_t i = 0; i < curves->size(); ++i) {
            const Json& c = (*curves)[i];
            const std::string at = Item(curvesNode, i);
            std::string property;
            AnimationCurve curve;
            // The order matters: CheckObject proves that "keys" exists before c["keys"] is
            // reached, and indexing a const Json with a missing key is undefined.
            if (!CheckObject(c, at, {"property", "keys", "preWrap", "postWrap"}, {"property", "keys"}) ||
                !Read(c, "property", at, property) || !ReadWrap(c, "preWrap", at, curve.preWrapMode) ||
                !ReadWrap(c, "postWrap", at, curve.postWrapMode) || !CheckArray(c["keys"], Child(at, "keys"))) {
                return nullptr;
            }
            const Json& keys = c["keys"];
            for (std::size_t k = 0; k < keys.size(); ++k) {
                // For a clip at the top level this reads "curves[0].keys[2]", which lets the log
                // point at the exact key.
                const std::string keyNode = Item(Child(at, "keys"), k);
                Keyframe key;
                if (!CheckObject(keys[k], keyNode, {"time", "value", "inTangent", "outTangent"}, {"time", "value"}) ||
                    !Read(keys[k], "time", keyNode, key.time) || !Read(keys[k], "value", keyNode, key.value) ||
                    !Read(keys[k], "inTangent", keyNode, key.inTangent) ||
                    !Read(keys[k], "outTangent", keyNode, key.outTangent)) {
                    return nullptr;
                }
                // AddKey inserts by time, so the JSON may list its keys in any order.
                curve.AddKey(key);
            }
            // When two entries name the same property, the later curve replaces the earlier one.
            clip->SetCurve(property, std::move(curve));
        }
    }

    if (auto events = value.find("events"); events != value.end()) {
        const std::string eventsNode = Child(node, "events");
        if (!CheckArray(*events, eventsNode)) return nullptr;
        for (std::size_t i = 0; i < events->size(); ++i) {
            const Json& e = (*events)[i];
            const std::string at = Item(eventsNode, i);
            AnimationEvent event;
            // An event must have a time and a function; arguments that are left out keep the
            // defaults of AnimationEvent.
            if (!CheckObject(e, at, {"time", "function", "string", "float", "int"}, {"time", "function"}) ||
                !Read(e, "time", at, event.time) || !Read(e, "function", at, event.functionName) ||
                !Read(e, "string", at, event.stringParameter) || !Read(e, "float", at, event.floatParameter) ||
                !Read(e, "int", at, event.intParameter)) {
                return nullptr;
            }
            clip->AddEvent(std::move(event));
        }
    }
    return clip;
}

}  // namespace engine
