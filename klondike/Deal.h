#pragma once

#include "klondike/Card.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace klondike {

inline constexpr int kColumns = 7;

using Pile = std::vector<Card>;

// One deal: the seven tableau columns, each bottom card first (the last card is
// the one turned face up), and the stock in drawing order (first card drawn first).
struct Deal {
    std::array<Pile, kColumns> columns;
    Pile stock;

    bool operator==(const Deal&) const = default;
};

// Standard: column k (0-based) holds k + 1 cards and the stock the other 24.
// Free: seven columns of any size (custom levels); all 52 cards still required.
enum class Layout { Standard, Free };

enum class DealErrorCode {
    BadCard,         // a piece that is not "suit-rank" of a real card
    TooFewColumns,   // fewer than seven column texts
    ExtraColumn,     // cards after the seventh column (the game would drop them)
    StockSeparator,  // a "|" inside the stock text
    StockNotFixed,   // empty stock text: the stock would depend on a shuffle
    DuplicateCard,   // the same card twice
    WrongCardCount,  // not 52 cards in all
    BadColumnSize,   // a column of the wrong size for the layout
    BadStockSize,    // a stock of the wrong size for the layout
};

struct DealError {
    DealErrorCode code;
    std::string message;
};

// A value or the error that prevented it.
template <typename T>
class Expected {
public:
    Expected(T value) : v_(std::move(value)) {}
    Expected(DealError error) : v_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(v_); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<T>(v_); }
    T& value() { return std::get<T>(v_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const DealError& error() const { return std::get<DealError>(v_); }

private:
    std::variant<T, DealError> v_;
};

// One pile text: trimmed, split at spaces, empty pieces ignored.
Expected<Pile> parsePile(std::string_view text);

// Several pile texts joined by "|".
Expected<std::vector<Pile>> parsePiles(std::string_view text);

// A deal row's `stacks` and `deck` texts, validated for the layout.
Expected<Deal> parseDeal(std::string_view stacks, std::string_view deck, Layout layout = Layout::Standard);

// Checks 52 distinct cards and the pile sizes of the layout.
std::optional<DealError> validate(const Deal& deal, Layout layout = Layout::Standard);

std::string writePile(const Pile& pile);
std::string writeStacks(const Deal& deal);
std::string writeDeck(const Deal& deal);

}  // namespace klondike
