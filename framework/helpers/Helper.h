// General operations of the game, part one: reading fields of saved JSON records with a
// fallback when a field is missing, null or unreadable, and cutting texts of table cells
// into numbers. Helper is a namespace so that other parts of the game add their own
// operations to it in their own headers. Numbers are read with the invariant (C)
// number rules: optional sign, digits, '.' as decimal separator.
#pragma once

#include "engine/math/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Helper {

// A piece of text that should be a number and is not. Table loaders catch it and
// report the table, row and column; built-in tables are expected to be well formed.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON object of the typed-converter form (the score event's and the card game's
// store), told apart from the object-mapping form by type.
struct TypedJson {
    const nlohmann::json& object;
};

// Number reading of a whole text (surrounding blanks allowed); nothing when unreadable
// or out of range.
std::optional<int> ReadInt(std::string_view text);
std::optional<float> ReadFloat(std::string_view text);
std::optional<double> ReadDouble(std::string_view text);
std::optional<bool> ReadBool(std::string_view text);
// Strict integer reading of a piece cut from a key or a deal text: digits with an
// optional leading '-', nothing around them.
std::optional<int> Decimal(std::string_view text);
// The text form of a JSON value: a string's own text, numbers as digits (a whole
// floating value without a fraction), booleans as "True"/"False", null as empty.
std::string JsonText(const nlohmann::json& value);

// JSON field readers: `json` should be an object; the key is present when it exists
// and is not null. Each returns whether the value was read; otherwise `value` is the
// default. A `json` that is not an object is logged and read as empty.
bool TryParseToString(const nlohmann::json& json, const std::string& key, std::string& value,
                      const std::string& defaultValue);
bool TryParseBool(const nlohmann::json& json, const std::string& key, bool& value, bool defaultValue);
bool TryParseInt(const nlohmann::json& json, const std::string& key, int& value, int defaultValue);
bool TryParseFloat(const nlohmann::json& json, const std::string& key, float& value, float defaultValue);
bool TryParseDouble(const nlohmann::json& json, const std::string& key, double& value, double defaultValue);
// The list readers give nothing for an absent key and throw FormatError for a piece
// that is not a number.
bool TryParseFloats(const nlohmann::json& json, const std::string& key, std::optional<std::vector<float>>& value);
bool TryParseInts(const nlohmann::json& json, const std::string& key, std::optional<std::vector<int>>& value);
bool TryParseDoubles(const nlohmann::json& json, const std::string& key, std::optional<std::vector<double>>& value);
// Nothing for an absent key or an empty text.
bool TryParseStrings(const nlohmann::json& json, const std::string& key,
                     std::optional<std::vector<std::string>>& value);
// The value as a list of integers when the key exists (an unconvertible value is
// logged and gives nothing).
bool TryParseInts(TypedJson json, const std::string& key, std::optional<std::vector<int>>& value);

// Cutting texts. Nothing for an empty text; otherwise one number per piece (an empty
// piece included) and FormatError for a piece that is not a number.
std::optional<std::vector<int>> SplitInt(std::string_view strContent, char separator, bool excludeSingleZero);
std::optional<std::vector<float>> SplitFloat(std::string_view strContent, char separator);
std::optional<std::vector<double>> SplitDouble(std::string_view strContent, char separator);
// The first three (two) numbers, or the zero vector when there are fewer.
engine::Vector3 ToVector3(std::string_view strContent, char separator);
bool TryParseVector3(std::string_view str, engine::Vector3& value, char split);
bool TryParseVector2(std::string_view str, engine::Vector2& value, char split);
// The text without blanks, carriage returns, line feeds and tabs.
std::string RemoveInvalidChar(std::string_view str);

// The text cut at every separator; empty pieces are kept.
std::vector<std::string> Cut(std::string_view text, char separator);

}  // namespace Helper
