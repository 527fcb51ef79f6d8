// Deep copies of records: the record is written to an in-memory byte stream (CBOR
// of its JSON form) and read back, so the copy shares nothing with the source. A
// type can be copied when it has the JSON converters (to_json / from_json); any
// other type is refused when the program is built.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

template <typename T>
concept Serializable = requires(const T& t, nlohmann::json& j, T& out) {
    nlohmann::to_json(j, t);
    nlohmann::from_json(j, out);
};

class Clone {
public:
    // Nothing for a null source.
    template <typename T>
    static std::optional<T> DeepCopy(const T* source) {
        static_assert(Serializable<T>, "The type must be serializable.");
        if (!source) return std::nullopt;
        const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(nlohmann::json(*source));
        return nlohmann::json::from_cbor(bytes).template get<T>();
    }
};

namespace Helper {
template <typename T>
T DeepCopy(const T& src) {
    return *Clone::DeepCopy(&src);
}
}  // namespace Helper
