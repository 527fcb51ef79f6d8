// Field descriptors: each saved record and table row lists its fields once, in
// declaration order, as (name, member) pairs from a static Fields(). Both JSON forms
// and the CSV object reader walk that one list, so a field is named in one place.
#pragma once

#include <tuple>

template <typename T, typename M>
struct RecordField {
    const char* name;
    M T::*member;
};

template <typename T, typename M>
constexpr RecordField<T, M> MakeField(const char* name, M T::*member) {
    return {name, member};
}

// A type whose fields are described by a static Fields() returning a tuple of RecordField.
template <typename T>
concept DescribedRecord = requires { T::Fields(); };

// Calls fn(field) for every descriptor of T, in declaration order.
template <DescribedRecord T, typename Fn>
constexpr void ForEachField(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, T::Fields());
}
