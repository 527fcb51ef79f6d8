// Tolerant readers of single fields of a saved JSON object, for the records that load
// field by field: a field that is missing, null or unreadable keeps the given default.
// A value is read through its text, so a number saved as text and a number saved as a
// number read alike ("5" and 5 are both the integer 5; 2.5 is not an integer).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/RecordJson.h"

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
