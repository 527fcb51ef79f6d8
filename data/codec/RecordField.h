// Field descriptors: each saved record and table row lists its fields once, in
// declaration order, as (name, member) pairs from a static Fields(). Both JSON forms
// and the CSV object reader walk that one list, so a field is named in one place.
// A numeric field may also carry the range of values it can hold; a saved value outside
// it is a damaged record, not a number to take as it is.
#pragma once

#include <limits>
#include <tuple>

// The largest value a saved counter holds (moves, deals, props, fish food...). Counters
// stop there instead of overflowing, and a saved counter above it is damaged.
inline constexpr int kMaxCount = 999'999'999;
// The largest coin balance and score total a record holds.
inline constexpr double kMaxAmount = 1e12;

template <typename T, typename M>
struct RecordField {
    const char* name;
    M T::*member;
    // Inclusive range of a numeric (or enumeration) field; unchecked when lo > hi.
    double lo = 1;
    double hi = 0;

    constexpr bool Ranged() const { return lo <= hi; }
    constexpr bool InRange(double v) const { return !Ranged() || (v >= lo && v <= hi); }
};

template <typename T, typename M>
constexpr RecordField<T, M> MakeField(const char* name, M T::*member) {
    return {name, member};
}

// A field whose saved value must lie in [lo, hi].
template <typename T, typename M>
constexpr RecordField<T, M> MakeField(const char* name, M T::*member, double lo, double hi) {
    return {name, member, lo, hi};
}

// Shorthands for the common ranges.
template <typename T, typename M>
constexpr RecordField<T, M> CountField(const char* name, M T::*member) {
    return {name, member, 0, kMaxCount};
}
template <typename T, typename M>
constexpr RecordField<T, M> SwitchField(const char* name, M T::*member) {
    return {name, member, 0, 1};
}

// A type whose fields are described by a static Fields() returning a tuple of RecordField.
template <typename T>
concept DescribedRecord = requires {
    T::Fields();
};

// Calls fn(field) for every descriptor of T, in declaration order.
template <DescribedRecord T, typename Fn>
constexpr void ForEachField(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, T::Fields());
}

// Adds to a counter without passing [lo, hi]: a counter stops at its bound.
inline int SaturatingAdd(int value, long long add, int lo = 0, int hi = kMaxCount) {
    long long v = static_cast<long long>(value) + add;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return static_cast<int>(v);
}
