// Tolerant readers of single fields of a saved JSON object, for the records that load
// field by field: a field that is missing, null or unreadable keeps the given default.
// A value is read through its text, so a number saved as text and a number saved as a
// number read alike ("5" and 5 are both the integer 5; 2.5 is not an integer).
#pragma once

#include <algorithm>
#include <climits>
#include <cfloat>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/codec/RecordJson.h"
#include "framework/helpers/Helper.h"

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

template <DescribedRecord T>
bool RecordJson::ReadTolerant(const Json& j, T& out, JsonForm form, std::vector<std::string>& problems,
                              const std::string& prefix, std::initializer_list<std::string_view> readByCaller) {
    if (!j.is_object()) {
        problems.push_back(prefix + "not a JSON object");
        return false;
    }
    FieldLoader r(j, prefix);
    ForEachField<T>([&](const auto& f) {
        if (std::find(readByCaller.begin(), readByCaller.end(), std::string_view(f.name)) != readByCaller.end()) return;
        using M = std::remove_cvref_t<decltype(out.*(f.member))>;
        M& field = out.*(f.member);
        if constexpr (std::is_same_v<M, std::string>) {
            r.String(f.name, field);
        } else if constexpr (std::is_same_v<M, bool>) {
            r.Bool(f.name, field);
        } else if constexpr (std::is_same_v<M, int> || std::is_enum_v<M>) {
            int n = static_cast<int>(field);
            r.Int(f.name, n, f.Ranged() ? static_cast<int>(f.lo) : INT_MIN,
                  f.Ranged() ? static_cast<int>(f.hi) : INT_MAX);
            field = static_cast<M>(n);
        } else if constexpr (std::is_same_v<M, double>) {
            r.Double(f.name, field, f.Ranged() ? f.lo : -DBL_MAX, f.Ranged() ? f.hi : DBL_MAX);
        } else if constexpr (std::is_same_v<M, float>) {
            r.Float(f.name, field, f.Ranged() ? f.lo : -FLT_MAX, f.Ranged() ? f.hi : FLT_MAX);
        } else if constexpr (DescribedRecord<M>) {
            auto it = j.find(f.name);
            if (it == j.end() || it->is_null()) return;
            if (!it->is_object()) r.Problem(std::string(f.name) + ": expected an object");
            else ReadTolerant(*it, field, form, r.problems(), prefix + f.name + ".");
        } else {
            auto it = j.find(f.name);
            if (it == j.end()) return;
            std::string error;
            if (!JsonCodec<T>::ReadField(f, *it, out, form, error)) r.Problem(std::string(f.name) + ": " + error);
        }
    });
    problems.insert(problems.end(), r.problems().begin(), r.problems().end());
    return true;
}
