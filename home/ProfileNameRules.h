// The rules a profile name is held to, apart from the panel that edits it: which
// typed characters the name field accepts, the forbidden-word check, the cleaning of a
// name before it is saved (valid UTF-8, no spaces, at most kMaxNameChars characters)
// and the draw of a random name from the name table that never repeats the last one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FilterWords;

class ProfileNameRules {
public:
    // Longest name kept, in characters (code points).
    static constexpr int kMaxNameChars = 16;

    // Whether the name field takes this code point: non-spacing marks, surrogates,
    // modifier symbols and other symbols (emoji and pictographs among them) are refused.
    static bool AcceptsChar(char32_t c);
    // The typed text with the refused characters (and any invalid UTF-8) left out.
    static std::string FilterTyped(std::string_view typed);

    // False when the name is forbidden: it equals a forbidden word, or its copy with
    // everything but the letters a to z removed contains one.
    static bool CheckCorrect(std::string_view name, const std::vector<FilterWords>& words);

    // The name to save: spaces removed, invalid UTF-8 dropped, cut to kMaxNameChars
    // characters. Empty when nothing of it is left.
    static std::string Clean(std::string_view name);

    // The index of the next random name out of `count` (the game's random generator),
    // given the last one drawn (`last`, -1 for none): never `last` again while there is
    // another. A table of one name gives that name, an empty table none.
    static std::optional<int> NextRandomIndex(int count, int last);

    // The text of a forbidden word as it is compared (a JSON text as it stands, any other
    // value as JSON).
    static std::string WordText(const FilterWords& w);
};
