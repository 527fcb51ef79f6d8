#pragma once

#include <cstdint>
#include <string>

namespace klondike {

enum class DrawMode : std::uint8_t { One = 1, Three = 3 };

inline int drawCount(DrawMode mode) { return static_cast<int>(mode); }
inline const char* drawName(DrawMode mode) { return mode == DrawMode::One ? "draw1" : "draw3"; }

// One player action on the table. Columns are numbered 0..6 from the left,
// foundation piles 0..3 in table order.
enum class MoveKind : std::uint8_t {
    Draw,                // stock to waste: `count` cards (1, or up to 3)
    Recycle,             // the empty stock takes the waste back
    WasteToFoundation,   // waste top to foundation pile `to`
    WasteToColumn,       // waste top to column `to`
    ColumnToFoundation,  // top card of column `from` to foundation pile `to`
    ColumnToColumn,      // the top `count` cards of column `from` to column `to`
    FoundationToColumn,  // top card of foundation pile `from` to column `to`
};

struct Move {
    MoveKind kind = MoveKind::Draw;
    std::int8_t from = -1;
    std::int8_t to = -1;
    std::uint8_t count = 1;

    bool operator==(const Move&) const = default;
    std::string text() const;
};

}  // namespace klondike
