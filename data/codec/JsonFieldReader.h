// Tolerant readers of single fields of a saved JSON object, for the records that load
// field by field: a field that is missing, null or unreadable keeps the given default.
// A value is read through its text, so a number saved as text and a number saved as a
// number read alike ("5" and 5 are both the integer 5; 2.5 is not an integer).
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/codec/RecordJson.h"

class JsonFieldReader {
public:
    // The value's text: a string's own text, a number or boolean in its standard form;
    // nothing for a missing key, null, an object or an array, or a `json` that is not an object.
    static std::optional<std::string> Text(const Json& json, std::string_view key);

    static std::string String(const Json& json, std::string_view key, const std::string& def);
    static int Int(const Json& json, std::string_view key, int def);
    static float Float(const Json& json, std::string_view key, float def);
    static double Double(const Json& json, std::string_view key, double def);
    static bool Bool(const Json& json, std::string_view key, bool def);

    // Text parsers shared with the readers above (whole text, blanks around allowed).
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);
};

// Reads the fields of one stored record one by one and keeps a list of the fields that
// were present but unusable (null, wrong type, unreadable text, outside the field's
// range); such a field keeps the default it held. An absent field keeps its default
// silently (records written by older builds lack newer fields).
class FieldLoader {
public:
    explicit FieldLoader(const Json& json, std::string prefix = "") : json_(json), prefix_(std::move(prefix)) {}

    void String(std::string_view key, std::string& field);
    void Int(std::string_view key, int& field, int lo = INT_MIN, int hi = INT_MAX);
    void Float(std::string_view key, float& field, double lo, double hi);
    void Double(std::string_view key, double& field, double lo, double hi);
    void Bool(std::string_view key, bool& field);
    // Reads `json` itself (an element of a list, a value of a dictionary) as an integer;
    // nothing, with a problem noted under `name`, when it is not one in range.
    std::optional<int> IntValue(const Json& value, const std::string& name, int lo = INT_MIN, int hi = INT_MAX);

    void Problem(std::string text) { problems_.push_back(prefix_ + std::move(text)); }
    std::vector<std::string>& problems() { return problems_; }

private:
    bool Present(std::string_view key, const Json*& value);

    const Json& json_;
    std::string prefix_;
    std::vector<std::string> problems_;
};
