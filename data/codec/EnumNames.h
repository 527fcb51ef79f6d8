// Member names of enumerations, for the places that write or read an enumeration by
// name: dictionary keys of the saved JSON and table cells. An enumeration gets names by
// specialising EnumNames<E> with a static `items` array of {value, name} pairs.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames {
    static constexpr std::pair<E, const char*> items[1] = {};
    static constexpr bool known = false;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && EnumNames<E>::known;

template <typename E>
std::string EnumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (const auto& [v, n] : EnumNames<E>::items)
            if (v == value) return n;
    }
    return std::to_string(static_cast<long long>(value));
}

// The member whose name equals `name`, ignoring letter case when asked.
template <typename E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase) {
    if constexpr (NamedEnum<E>) {
        auto eq = [&](std::string_view a) {
            if (a.size() != name.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i) {
                char x = a[i], y = name[i];
                if (ignoreCase) {
                    x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
                    y = static_cast<char>(std::tolower(static_cast<unsigned char>(y)));
                }
                if (x != y) return false;
            }
            return true;
        };
        for (const auto& [v, n] : EnumNames<E>::items)
            if (eq(n)) return v;
    }
    return std::nullopt;
}
