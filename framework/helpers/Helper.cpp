/*
 * Turns text and JSON fields into numbers, flags, vectors and lists. A scalar field takes one
 * path: Present finds it, JsonText gives its text form and a reader parses the whole text, so the
 * string "12" and the number 12 read alike. List fields are cut into pieces that go through the
 * same number readers, but a bad piece throws FormatError where a bad scalar falls back to the
 * default. The TypedJson overload skips the text form and lets the JSON library convert.
 */
#include "framework/helpers/Helper.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Helper {
namespace {

// A fixed set of characters, so the result does not depend on the locale as std::isspace does.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Trims and drops a leading '+' (from_chars takes only '-').
std::string_view NumberBody(std::string_view text) {
    text = Trim(text);
    // "+5" becomes "5", while "+-5" and "++5" keep their plus and are then refused by from_chars,
    // as is a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <typename T>
std::optional<T> ReadWhole(std::string_view text) {
    text = NumberBody(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>) {
        // Letters are refused first so "inf" and "nan" never become values.
        for (char c : text) {
            if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E') return std::nullopt;
        }
        result = std::from_chars(text.data(), end, value, std::chars_format::general);
        if (result.ec == std::errc() && !std::isfinite(value)) return std::nullopt;
    } else {
        result = std::from_chars(text.data(), end, value);
    }
    // Both tests are needed: "12a" parses as 12 without an error but stops before the end, and
    // "99999999999" is consumed to the end but is out of range for an int.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// Missing and null fields both give a null pointer. Otherwise the pointer leads into `json`, so it
// must not be kept beyond that object's life or a change to it.
const nlohmann::json* Present(const nlohmann::json& json, const std::string& key) {
    if (!json.is_object()) {
        engine::Log::Error("Helper: reading '", key, "' from a JSON ", json.type_name(), " that is not an object");
        return nullptr;
    }
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return nullptr;
    return &*it;
}

template <typename T>
bool ReadField(const nlohmann::json& json, const std::string& key, T& value, T defaultValue,
               std::optional<T> (*read)(std::string_view)) {
    // Assigned first, so each failing return below leaves the default in place: "abc" read as an
    // int with default 7 gives 7 and false.
    value = defaultValue;
    const nlohmann::json* field = Present(json, key);
    if (!field) return false;
    std::optional<T> parsed = read(JsonText(*field));
    if (!parsed) return false;
    value = *parsed;
    return true;
}

template <typename T>
std::optional<std::vector<T>> SplitNumbers(std::string_view text, char separator,
                                           std::optional<T> (*read)(std::string_view), const char* kind) {
    if (text.empty()) return std::nullopt;
    std::vector<T> numbers;
    // An empty piece is not skipped: "1,,2" throws at its second piece, whereas "1, 2" is accepted
    // because the readers trim blanks.
    for (const std::string& piece : Cut(text, separator)) {
        std::optional<T> number = read(piece);
        if (!number) {
            throw FormatError("'" + piece + "' in '" + std::string(text) + "' is not " + kind);
        }
        numbers.push_back(*number);
    }
    return numbers;
}

template <typename T>
bool ReadList(const nlohmann::json& json, const std::string& key, std::optional<std::vector<T>>& value,
              std::optional<std::vector<T>> (*split)(std::string_view, char)) {
    // Cleared before anything can fail, so `value` is also empty when `split` throws.
    value.reset();
    const nlohmann::json* field = Present(json, key);
    if (!field) return false;
    // The list is expected as text such as "1,2". A lone number 5 gives a list of one, but a JSON
    // array is dumped with its brackets, and the piece "[1" throws FormatError.
    value = split(JsonText(*field), ',');
    return value.has_value();
}

// Gives SplitInt the two-parameter form that ReadList takes, and keeps the text "0" as a list
// holding one zero.
std::optional<std::vector<int>> SplitIntKeepZero(std::string_view text, char separator) {
    return SplitInt(text, separator, false);
}

}  // namespace

std::optional<int> ReadInt(std::string_view text) { return ReadWhole<int>(text); }
std::optional<float> ReadFloat(std::string_view text) { return ReadWhole<float>(text); }
std::optional<double> ReadDouble(std::string_view text) { return ReadWhole<double>(text); }

// Unlike ReadInt it neither trims nor drops a plus sign, so " 5" and "+5" give nothing.
std::optional<int> Decimal(std::string_view text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ReadBool(std::string_view text) {
    text = Trim(text);
    // Only `text` is lowered, so `word` must be given in lower case. This is also how the "True"
    // and "False" written by JsonText are read back.
    auto equals = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        }
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

std::string JsonText(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string: return value.get_ref<const std::string&>();
        case nlohmann::json::value_t::boolean: return value.get<bool>() ? "True" : "False";
        case nlohmann::json::value_t::null: return "";
        case nlohmann::json::value_t::number_float: {
            double d = value.get<double>();
            // dump() would write 3.0 with its fraction, and ReadInt would stop at the point;
            // "%.0f" writes "3". Below 1e15 there are at most 15 digits and a sign, which fit the
            // buffer.
            if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) {
                char digits[32];
                std::snprintf(digits, sizeof digits, "%.0f", d);
                return digits;
            }
            return value.dump();
        }
        default: return value.dump();
    }
}

bool TryParseToString(const nlohmann::json& json, const std::string& key, std::string& value,
                      const std::string& defaultValue) {
    const nlohmann::json* field = Present(json, key);
    // A field that holds an empty string counts as read: `value` becomes empty, not the default,
    // and the result is true.
    value = field ? JsonText(*field) : defaultValue;
    return field != nullptr;
}

bool TryParseBool(const nlohmann::json& json, const std::string& key, bool& value, bool defaultValue) {
    return ReadField(json, key, value, defaultValue, &ReadBool);
}
bool TryParseInt(const nlohmann::json& json, const std::string& key, int& value, int defaultValue) {
    return ReadField(json, key, value, defaultValue, &ReadInt);
}
bool TryParseFloat(const nlohmann::json& json, const std::string& key, float& value, float defaultValue) {
    return ReadField(json, key, value, defaultValue, &ReadFloat);
}
bool TryParseDouble(const nlohmann::json& json, const std::string& key, double& value, double defaultValue) {
    return ReadField(json, key, value, defaultValue, &ReadDouble);
}

bool TryParseFloats(const nlohmann::json& json, const std::string& key, std::optional<std::vector<float>>& value) {
    return ReadList(json, key, value, &SplitFloat);
}
bool TryParseInts(const nlohmann::json& json, const std::string& key, std::optional<std::vector<int>>& value) {
    return ReadList(json, key, value, &SplitIntKeepZero);
}
bool TryParseDoubles(const nlohmann::json& json, const std::string& key, std::optional<std::vector<double>>& value) {
    return ReadList(json, key, value, &SplitDouble);
}

bool TryParseStrings(const nlohmann::json& json, const std::string& key,
                     std::optional<std::vector<std::string>>& value) {
    value.reset();
    const nlohmann::json* field = Present(json, key);
    if (!field) return false;
    std::string text = JsonText(*field);
    // Cut would turn an empty text into a list with one empty string, so it is caught here.
    if (text.empty()) return false;
    value = Cut(text, ',');
    return true;
}

bool TryParseInts(TypedJson json, const std::string& key, std::optional<std::vector<int>>& value) {
    value.reset();
    if (!json.object.is_object()) {
        engine::Log::Error("Helper: reading '", key, "' from a JSON ", json.object.type_name(),
                           " that is not an object");
        return false;
    }
    auto it = json.object.find(key);
    // Only a missing key is handled here. A null value goes on to the conversion, which throws,
    // and is logged as not being a list.
    if (it == json.object.end()) return false;
    try {
        // The assignment happens only once the whole conversion has succeeded, so a failure leaves
        // `value` empty rather than half filled.
        value = it->get<std::vector<int>>();
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Helper: '", key, "' is not a list of integers: ", e.what());
        return false;
    }
    return true;
}

// There is one piece more than there are separators: "a,b," gives "a", "b" and "", and an empty
// text gives one empty piece.
std::vector<std::string> Cut(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        // After a trailing separator `start` equals the text's size, which substr still accepts,
        // giving the last, empty piece.
        start = at + 1;
    }
    return pieces;
}

std::optional<std::vector<int>> SplitInt(std::string_view strContent, char separator, bool excludeSingleZero) {
    auto numbers = SplitNumbers<int>(strContent, separator, &ReadInt, "an integer");
    // Only a list of exactly one zero is dropped: "0" gives nothing, while "0,0" and "0,5" are
    // kept.
    if (excludeSingleZero && numbers && numbers->size() == 1 && numbers->front() == 0) return std::nullopt;
    return numbers;
}

std::optional<std::vector<float>> SplitFloat(std::string_view strContent, char separator) {
    return SplitNumbers<float>(strContent, separator, &ReadFloat, "a number");
}

std::optional<std::vector<double>> SplitDouble(std::string_view strContent, char separator) {
    return SplitNumbers<double>(strContent, separator, &ReadDouble, "a number");
}

bool TryParseVector3(std::string_view str, engine::Vector3& value, char split) {
    auto numbers = SplitFloat(str, split);
    // Numbers after the third are ignored, so "1,2,3,4" gives (1, 2, 3), and "1,2" gives the zero
    // vector and false. A piece that is not a number throws from SplitFloat before `value` is
    // touched.
    if (!numbers || numbers->size() < 3) {
        value = {};
        return false;
    }
    value = {(*numbers)[0], (*numbers)[1], (*numbers)[2]};
    return true;
}

bool TryParseVector2(std::string_view str, engine::Vector2& value, char split) {
    auto numbers = SplitFloat(str, split);
    // Same rules with two numbers: "4,5,6" gives (4, 5).
    if (!numbers || numbers->size() < 2) {
        value = {};
        return false;
    }
    value = {(*numbers)[0], (*numbers)[1]};
    return true;
}

engine::Vector3 ToVector3(std::string_view strContent, char separator) {
    engine::Vector3 value;
    // The result can be ignored because too few numbers already leave the zero vector; FormatError
    // still reaches the caller.
    TryParseVector3(strContent, value, separator);
    return value;
}

std::string RemoveInvalidChar(std::string_view str) {
    std::string out;
    for (char c : str) {
        // Characters inside the text go too, so "1 2" becomes "12"; vertical tabs and form feeds,
        // which Trim removes at the ends, stay.
        if (c != ' ' && c != '\r' && c != '\n' && c != '\t') out.push_back(c);
    }
    return out;
}

}  // namespace Helper
