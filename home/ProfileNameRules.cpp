/*
 * Filters, checks and shortens profile names and draws random name indexes, with no state kept
 * between calls. The filters walk the text by code point and copy whole sequences, so no character
 * is cut in half. The word check works on bytes.
 */
#include "home/ProfileNameRules.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "data/tables/MiscInfo.h"
#include "engine/random/Random.h"

namespace {

// Calls fn(code point, start, length) for each valid UTF-8 sequence of the text;
// invalid bytes are skipped.
template <typename Fn>
void ForEachChar(std::string_view s, Fn fn) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    const auto length = static_cast<int32_t>(s.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        // U8_NEXT moves i past the sequence and sets c negative when it is ill-formed, so the walk
        // goes on after bad bytes.
        U8_NEXT(bytes, i, length, c);
        if (c >= 0) fn(static_cast<char32_t>(c), start, i - start);
    }
}

}  // namespace

bool ProfileNameRules::AcceptsChar(char32_t c) {
    switch (u_charType(static_cast<UChar32>(c))) {
        case U_NON_SPACING_MARK:
        case U_SURROGATE:
        case U_MODIFIER_SYMBOL:
        case U_OTHER_SYMBOL: return false;
        default: return true;
    }
}

std::string ProfileNameRules::FilterTyped(std::string_view typed) {
    std::string out;
    ForEachChar(typed, [&](char32_t c, int32_t start, int32_t len) {
        if (AcceptsChar(c)) out.append(typed.substr(start, len));
    });
    return out;
}

std::string ProfileNameRules::WordText(const FilterWords& w) {
    return w.word.is_string() ? w.word.get<std::string>() : w.word.dump();
}

bool ProfileNameRules::CheckCorrect(std::string_view name, const std::vector<FilterWords>& words) {
    std::string letters;
    for (char ch : name)
        if (ch >= 'a' && ch <= 'z') letters.push_back(ch);
    for (const FilterWords& w : words) {
        const std::string text = WordText(w);
        // An empty word would be found in every name.
        if (text.empty()) continue;
        // Dropping the rest catches words that are split up: "b4a-d" becomes "bad". A word with
        // anything but a to z in it can only match the whole name.
        if (text == name || letters.find(text) != std::string::npos) return false;
    }
    return true;
}

std::string ProfileNameRules::Clean(std::string_view name) {
    std::string out;
    int chars = 0;
    ForEachChar(name, [&](char32_t c, int32_t start, int32_t len) {
        // Spaces are skipped before counting, so they use up none of the limit.
        if (c == U' ' || chars >= kMaxNameChars) return;
        out.append(name.substr(start, len));
        ++chars;
    });
    return out;
}

std::optional<int> ProfileNameRules::NextRandomIndex(int count, int last) {
    if (count <= 0) return std::nullopt;
    if (count == 1) return 0;
    if (last < 0 || last >= count) return engine::Random::Range(0, count);
    if (last == 0) return engine::Random::Range(1, count);
    // The coin picks a side of last: with count 5 and last 2, a 2 draws from 3 and 4, a 1 from 0
    // and 1. With last 4 nothing lies above, so the lower side is taken.
    const int coin = engine::Random::Range(1, 3);
    if (coin == 2 && last != count - 1) return engine::Random::Range(last + 1, count);
    return engine::Random::Range(0, last);
}
