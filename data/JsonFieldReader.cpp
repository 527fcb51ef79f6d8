#include "data/JsonFieldReader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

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

std::optional<int> JsonFieldReader::ParseInt(std::string_view text) {
    auto s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    long long v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<double> JsonFieldReader::ParseDouble(std::string_view text) {
    auto s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> JsonFieldReader::ParseBool(std::string_view text) {
    auto s = Trim(text);
    auto is = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

std::string JsonFieldReader::String(const Json& json, std::string_view key, const std::string& def) {
    return Text(json, key).value_or(def);
}

int JsonFieldReader::Int(const Json& json, std::string_view key, int def) {
    auto t = Text(json, key);
    if (!t) return def;
    // A whole number stored as a floating-point value ("3.0") reads as that integer.
    if (auto v = ParseInt(*t)) return *v;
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
    auto v = ParseDouble(*t);
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return def;
    return static_cast<float>(*v);
}

double JsonFieldReader::Double(const Json& json, std::string_view key, double def) {
    auto t = Text(json, key);
    if (!t) return def;
    return ParseDouble(*t).value_or(def);
}

bool JsonFieldReader::Bool(const Json& json, std::string_view key, bool def) {
    auto t = Text(json, key);
    if (!t) return def;
    return ParseBool(*t).value_or(def);
}
