#include "data/codec/JsonFieldReader.h"

#include <charconv>
#include <cmath>
#include <limits>

std::optional<std::string> JsonFieldReader::Text(const Json& json, std::string_view key) {
    if (!json.is_object()) return std::nullopt;
    auto it = json.find(key);
    if (it == json.end()) return std::nullopt;
    const Json& v = *it;
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
    if (v.is_number()) return v.dump();
    return std::nullopt;
}

std::string JsonFieldReader::String(const Json& json, std::string_view key, const std::string& def) {
    return Text(json, key).value_or(def);
}

int JsonFieldReader::Int(const Json& json, std::string_view key, int def) {
    auto t = Text(json, key);
    if (!t) return def;
    // A whole number stored as a floating-point value ("3.0") reads as that integer.
    if (auto v = Helper::ReadInt(*t)) return *v;
    if (json.at(std::string(key)).is_number_float()) {
        double d = json.at(std::string(key)).get<double>();
        if (d == std::trunc(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    }
    return def;
}

float JsonFieldReader::Float(const Json& json, std::string_view key, float def) {
    auto t = Text(json, key);
    if (!t) return def;
    auto v = Helper::ReadDouble(*t);
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return def;
    return static_cast<float>(*v);
}

double JsonFieldReader::Double(const Json& json, std::string_view key, double def) {
    auto t = Text(json, key);
    if (!t) return def;
    return Helper::ReadDouble(*t).value_or(def);
}

bool JsonFieldReader::Bool(const Json& json, std::string_view key, bool def) {
    auto t = Text(json, key);
    if (!t) return def;
    return Helper::ReadBool(*t).value_or(def);
}

// ---- FieldLoader ----

namespace {
std::string Shown(const Json& v) {
    std::string t = v.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (t.size() > 40) t = t.substr(0, 37) + "...";
    return t;
}
}  // namespace

bool FieldLoader::Present(std::string_view key, const Json*& value) {
    if (!json_.is_object()) return false;
    auto it = json_.find(key);
    if (it == json_.end()) return false;
    value = &*it;
    return true;
}

void FieldLoader::String(std::string_view key, std::string& field) {
    const Json* v = nullptr;
    if (!Present(key, v) || v->is_null()) return;  // a null text is written as null
    if (v->is_string() || v->is_number() || v->is_boolean()) {
        field = *JsonFieldReader::Text(json_, key);
        return;
    }
    Problem(std::string(key) + ": expected a text, found " + Shown(*v));
}

std::optional<int> FieldLoader::IntValue(const Json& v, const std::string& name, int lo, int hi) {
    std::optional<int> n;
    if (v.is_string()) n = Helper::ReadInt(v.get_ref<const std::string&>());
    else if (v.is_number_integer() || v.is_number_unsigned()) n = Helper::ReadInt(v.dump());
    else if (v.is_number_float()) {
        // A whole number stored as a floating-point value ("3.0") reads as that integer.
        const double d = v.get<double>();
        if (d == std::trunc(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
            n = static_cast<int>(d);
    }
    if (!n) {
        Problem(name + ": expected an integer, found " + Shown(v));
        return std::nullopt;
    }
    if (*n < lo || *n > hi) {
        Problem(name + ": value " + std::to_string(*n) + " outside [" + std::to_string(lo) + ", " + std::to_string(hi) +
                "]");
        return std::nullopt;
    }
    return n;
}

void FieldLoader::Int(std::string_view key, int& field, int lo, int hi) {
    const Json* v = nullptr;
    if (!Present(key, v)) return;
    if (auto n = IntValue(*v, std::string(key), lo, hi)) field = *n;
}

void FieldLoader::Double(std::string_view key, double& field, double lo, double hi) {
    const Json* v = nullptr;
    if (!Present(key, v)) return;
    std::optional<double> d;
    if (v->is_number()) d = v->get<double>();
    else if (v->is_string()) d = Helper::ReadDouble(v->get_ref<const std::string&>());
    if (!d || !std::isfinite(*d)) {
        Problem(std::string(key) + ": expected a number, found " + Shown(*v));
        return;
    }
    if (*d < lo || *d > hi) {
        Problem(std::string(key) + ": value " + Shown(*v) + " outside [" + record_json_detail::NumberText(lo) + ", " +
                record_json_detail::NumberText(hi) + "]");
        return;
    }
    field = *d;
}

void FieldLoader::Float(std::string_view key, float& field, double lo, double hi) {
    double d = field;
    const std::size_t before = problems_.size();
    Double(key, d, lo, hi);
    if (problems_.size() == before) field = static_cast<float>(d);
}

void FieldLoader::Bool(std::string_view key, bool& field) {
    const Json* v = nullptr;
    if (!Present(key, v)) return;
    std::optional<bool> b;
    if (v->is_boolean()) b = v->get<bool>();
    else if (v->is_string()) b = Helper::ReadBool(v->get_ref<const std::string&>());
    if (!b) {
        Problem(std::string(key) + ": expected true or false, found " + Shown(*v));
        return;
    }
    field = *b;
}
