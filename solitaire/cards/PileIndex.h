// The indices of the card table's 14 piles (a pile's anchorIndex, the index in the
// saved deal and in --state-json, and the from/to of a recorded move).
#pragma once

namespace SolitaireMarlune::PileIndex {

inline constexpr int firstSite = 0;  // the four foundations: 0-3
inline constexpr int lastSite = 3;
inline constexpr int siteCount = 4;
inline constexpr int empty = 4;        // a spare pile that never holds cards
inline constexpr int draw = 5;         // the waste
inline constexpr int deck = 6;         // the stock
inline constexpr int firstAnchor = 7;  // the seven columns: 7-13
inline constexpr int lastAnchor = 13;
inline constexpr int anchorCount = 7;
inline constexpr int count = 14;

// The n-th foundation (0-3) and the n-th column (0-6, left to right).
constexpr int Site(int n) { return firstSite + n; }
constexpr int Anchor(int n) { return firstAnchor + n; }

constexpr bool IsSite(int index) { return index >= firstSite && index <= lastSite; }
constexpr bool IsAnchor(int index) { return index >= firstAnchor && index <= lastAnchor; }

}  // namespace SolitaireMarlune::PileIndex
