// The two JSON forms of the saved records, written and read through each record's
// field list (RecordField.h) on top of nlohmann-json.
//
// Object-mapping form (the player-state records): keys are the field names in
// declaration order; ints as integers, doubles always with a fraction ("500.0"),
// floats as plain numbers ("20", "0.5"), enumerations as integers, date-times as
// "MM/dd/yyyy HH:mm:ss" texts, dictionaries as objects keyed by the key's text
// (enumeration keys by member name).
// Typed-converter form (the card game's store and the score event): the same, except
// that floats keep a fraction like doubles and date-times are "yyyy-MM-ddTHH:mm:ss".
//
// Reading a whole record assigns every key that names a field and skips the others;
// absent fields keep what the record held (its defaults). A value that does not fit its
// field's type or lies outside the field's range makes the read fail with a message
// naming the field; the record may then be partly assigned, so callers read into a copy
// (Read and FromJson do). ReadFields instead reads each field on its own and lists the
// fields it could not take.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/codec/EnumNames.h"
#include "data/codec/OrderedMap.h"
#include "data/codec/RecordField.h"
#include "data/codec/SaveTime.h"

using Json = nlohmann::ordered_json;

enum class JsonForm { ObjectMapping, TypedConverter };

template <typename V, typename Enable = void>
struct JsonCodec;  // Write(const V&, JsonForm) -> Json; Read(const Json&, V&, JsonForm, std::string& error) -> bool

namespace record_json_detail {

inline std::string NumberText(double v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
inline std::string RangeText(double lo, double hi) { return "[" + NumberText(lo) + ", " + NumberText(hi) + "]"; }

inline bool Fail(std::string& error, std::string_view what) {
    error = std::string(what);
    return false;
}

// A float as the shortest decimal that reads back to the same float.
inline double FloatAsDouble(float f) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return d;
}

// Dictionary keys as text and back.
template <typename K>
struct KeyText;
template <>
struct KeyText<std::string> {
    static std::string To(const std::string& k) { return k; }
    static bool From(const std::string& s, std::string& k) {
        k = s;
        return true;
    }
};
template <>
struct KeyText<int> {
    static std::string To(int k) { return std::to_string(k); }
    static bool From(const std::string& s, int& k) {
        auto res = std::from_chars(s.data(), s.data() + s.size(), k);
        return res.ec == std::errc() && res.ptr == s.data() + s.size() && !s.empty();
    }
};
template <typename E>
    requires std::is_enum_v<E>
struct KeyText<E> {
    static std::string To(E k) { return EnumName(k); }
    static bool From(const std::string& s, E& k) {
        if (auto v = EnumFromName<E>(s, false)) {
            k = *v;
            return true;
        }
        int n = 0;
        if (!KeyText<int>::From(s, n)) return false;
        k = static_cast<E>(n);
        return true;
    }
};

}  // namespace record_json_detail

template <>
struct JsonCodec<bool> {
    static Json Write(bool v, JsonForm) { return v; }
    static bool Read(const Json& j, bool& v, JsonForm, std::string& error) {
        if (!j.is_boolean()) return record_json_detail::Fail(error, "expected true or false");
        v = j.get<bool>();
        return true;
    }
};

template <>
struct JsonCodec<int> {
    static Json Write(int v, JsonForm) { return v; }
    static bool Read(const Json& j, int& v, JsonForm, std::string& error) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return record_json_detail::Fail(error, "integer out of range");
            v = static_cast<int>(u);
            return true;
        }
        if (!j.is_number_integer()) return record_json_detail::Fail(error, "expected an integer");
        auto n = j.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return record_json_detail::Fail(error, "integer out of range");
        v = static_cast<int>(n);
        return true;
    }
};

template <>
struct JsonCodec<std::int64_t> {
    static Json Write(std::int64_t v, JsonForm) { return v; }
    static bool Read(const Json& j, std::int64_t& v, JsonForm, std::string& error) {
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            return record_json_detail::Fail(error, "integer out of range");
        if (!j.is_number_integer()) return record_json_detail::Fail(error, "expected an integer");
        v = j.get<std::int64_t>();
        return true;
    }
};

template <>
struct JsonCodec<double> {
    static Json Write(double v, JsonForm) { return v; }  // nlohmann writes 250.0 for a whole double
    static bool Read(const Json& j, double& v, JsonForm, std::string& error) {
        if (!j.is_number()) return record_json_detail::Fail(error, "expected a number");
        const double d = j.get<double>();
        if (!std::isfinite(d)) return record_json_detail::Fail(error, "number out of range for a double");
        v = d;
        return true;
    }
};

template <>
struct JsonCodec<float> {
    static Json Write(float v, JsonForm form) {
        double d = record_json_detail::FloatAsDouble(v);
        if (form == JsonForm::ObjectMapping && std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return static_cast<std::int64_t>(d);
        return d;
    }
    static bool Read(const Json& j, float& v, JsonForm, std::string& error) {
        if (!j.is_number()) return record_json_detail::Fail(error, "expected a number");
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
            return record_json_detail::Fail(error, "number out of range for a float");
        v = static_cast<float>(d);
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& v, JsonForm) { return v; }
    static bool Read(const Json& j, std::string& v, JsonForm, std::string& error) {
        if (j.is_null()) {
            v.clear();
            return true;
        }
        if (!j.is_string()) return record_json_detail::Fail(error, "expected a text");
        v = j.get<std::string>();
        return true;
    }
};

template <>
struct JsonCodec<DateTime> {
    static Json Write(DateTime v, JsonForm form) {
        return form == JsonForm::ObjectMapping ? SaveTime::Text(v) : SaveTime::IsoText(v);
    }
    static bool Read(const Json& j, DateTime& v, JsonForm, std::string& error) {
        if (!j.is_string()) return record_json_detail::Fail(error, "expected a date-time text");
        const auto& s = j.get_ref<const std::string&>();
        // Either form's text is read, as are the other forms the game's date-time reader takes.
        auto t = Helper::ParseDateTime(s);
        if (!t) return record_json_detail::Fail(error, "unreadable date-time \"" + s + "\"");
        v = *t;
        return true;
    }
};

template <typename E>
struct JsonCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static Json Write(E v, JsonForm) { return static_cast<int>(v); }
    static bool Read(const Json& j, E& v, JsonForm form, std::string& error) {
        int n = 0;
        if (!JsonCodec<int>::Read(j, n, form, error)) return false;
        v = static_cast<E>(n);
        return true;
    }
};

template <typename V>
struct JsonCodec<std::vector<V>> {
    static Json Write(const std::vector<V>& v, JsonForm form) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(JsonCodec<V>::Write(e, form));
        return a;
    }
    static bool Read(const Json& j, std::vector<V>& v, JsonForm form, std::string& error) {
        if (j.is_null()) {
            v.clear();
            return true;
        }
        if (!j.is_array()) return record_json_detail::Fail(error, "expected a list");
        std::vector<V> out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            V e{};
            if (!JsonCodec<V>::Read(j[i], e, form, error)) {
                error = "[" + std::to_string(i) + "]: " + error;
                return false;
            }
            out.push_back(std::move(e));
        }
        v = std::move(out);
        return true;
    }
};

template <typename V, std::size_t N>
struct JsonCodec<std::array<V, N>> {
    static Json Write(const std::array<V, N>& v, JsonForm form) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(JsonCodec<V>::Write(e, form));
        return a;
    }
    static bool Read(const Json& j, std::array<V, N>& v, JsonForm form, std::string& error) {
        if (!j.is_array() || j.size() < N)
            return record_json_detail::Fail(error, "expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i)
            if (!JsonCodec<V>::Read(j[i], v[i], form, error)) return false;
        return true;
    }
};

// A value that may be absent is written as null.
template <typename V>
struct JsonCodec<std::optional<V>> {
    static Json Write(const std::optional<V>& v, JsonForm form) {
        return v ? JsonCodec<V>::Write(*v, form) : Json(nullptr);
    }
    static bool Read(const Json& j, std::optional<V>& v, JsonForm form, std::string& error) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        V e = v.value_or(V{});
        if (!JsonCodec<V>::Read(j, e, form, error)) return false;
        v = std::move(e);
        return true;
    }
};

template <typename K, typename V>
struct JsonCodec<OrderedMap<K, V>> {
    static Json Write(const OrderedMap<K, V>& m, JsonForm form) {
        Json o = Json::object();
        for (const auto& [k, v] : m) o[record_json_detail::KeyText<K>::To(k)] = JsonCodec<V>::Write(v, form);
        return o;
    }
    static bool Read(const Json& j, OrderedMap<K, V>& m, JsonForm form, std::string& error) {
        if (j.is_null()) {
            m.Clear();
            return true;
        }
        if (!j.is_object()) return record_json_detail::Fail(error, "expected an object");
        OrderedMap<K, V> out;
        for (const auto& [ks, jv] : j.items()) {
            K k{};
            if (!record_json_detail::KeyText<K>::From(ks, k))
                return record_json_detail::Fail(error, "bad key \"" + ks + "\"");
            V v{};
            if (!JsonCodec<V>::Read(jv, v, form, error)) {
                error = ks + ": " + error;
                return false;
            }
            out.Set(k, std::move(v));
        }
        m = std::move(out);
        return true;
    }
};

template <DescribedRecord T>
struct JsonCodec<T> {
    static Json Write(const T& r, JsonForm form) {
        Json o = Json::object();
        ForEachField<T>([&](const auto& f) {
            using M = std::remove_cvref_t<decltype(r.*(f.member))>;
            o[f.name] = JsonCodec<M>::Write(r.*(f.member), form);
        });
        return o;
    }
    static bool Read(const Json& j, T& r, JsonForm form, std::string& error) {
        if (!j.is_object()) return record_json_detail::Fail(error, "expected an object");
        bool ok = true;
        ForEachField<T>([&](const auto& f) {
            if (!ok) return;
            auto it = j.find(f.name);
            if (it == j.end()) return;
            if (!ReadField(f, *it, r, form, error)) {
                error = std::string(f.name) + ": " + error;
                ok = false;
            }
        });
        return ok;
    }
    // One field from its value; a number outside the field's range fails.
    template <typename F>
    static bool ReadField(const F& f, const Json& v, T& r, JsonForm form, std::string& error) {
        using M = std::remove_cvref_t<decltype(r.*(f.member))>;
        M value = r.*(f.member);
        if (!JsonCodec<M>::Read(v, value, form, error)) return false;
        if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
            const double d = static_cast<double>(value);
            if (!f.InRange(d)) {
                error = "value " + v.dump() + " outside " + record_json_detail::RangeText(f.lo, f.hi);
                return false;
            }
        }
        r.*(f.member) = std::move(value);
        return true;
    }
};

class RecordJson {
public:
    template <typename T>
    static Json ToJson(const T& value, JsonForm form) {
        return JsonCodec<T>::Write(value, form);
    }

    template <typename T>
    static std::string Write(const T& value, JsonForm form) {
        return Dump(ToJson(value, form));
    }

    // Reads `text` into `out`, which holds the defaults to keep for absent fields.
    // On failure `out` is unchanged and `error` says why.
    template <typename T>
    static bool Read(std::string_view text, T& out, JsonForm form, std::string& error) {
        auto j = Parse(text, error);
        if (!j) return false;
        return FromJson(*j, out, form, error);
    }
    // Reads each field of a record on its own: a field whose value does not fit (wrong
    // type, out of range) keeps what `out` held and its problem is added to `problems`;
    // the other fields are read. False, `out` unchanged, when `j` is not an object.
    template <DescribedRecord T>
    static bool ReadFields(const Json& j, T& out, JsonForm form, std::vector<std::string>& problems) {
        if (!j.is_object()) {
            problems.push_back("not a JSON object");
            return false;
        }
        ForEachField<T>([&](const auto& f) {
            auto it = j.find(f.name);
            if (it == j.end()) return;
            std::string error;
            if (!JsonCodec<T>::ReadField(f, *it, out, form, error))
                problems.push_back(std::string(f.name) + ": " + error);
        });
        return true;
    }

    // Reads each field of a record on its own, tolerantly, as the field-by-field loads of
    // stored records do: numbers, switches and texts are read through their text ("5" and
    // 5 alike; see FieldLoader), a nested record field is read the same way, other fields
    // as ReadFields reads them. A field that is unreadable or outside its range keeps what
    // `out` held and its problem, named `prefix` + field, is added to `problems`. The
    // fields named in `readByCaller` are left to the caller. False, `out` unchanged, when
    // `j` is not an object. Defined in JsonFieldReader.h beside the field reader it uses.
    template <DescribedRecord T>
    static bool ReadTolerant(const Json& j, T& out, JsonForm form, std::vector<std::string>& problems,
                             const std::string& prefix = "", std::initializer_list<std::string_view> readByCaller = {});

    template <typename T>
    static bool FromJson(const Json& j, T& out, JsonForm form, std::string& error) {
        T copy = out;
        if (!JsonCodec<T>::Read(j, copy, form, error)) return false;
        out = std::move(copy);
        return true;
    }

    // Parses JSON text; nothing and an error message when it is not valid JSON.
    static std::optional<Json> Parse(std::string_view text, std::string& error);
    // Compact text; invalid UTF-8 in texts is replaced rather than failing the write.
    static std::string Dump(const Json& j);
};
