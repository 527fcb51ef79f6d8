// The profile name's rules: the forbidden-word check, the characters the name field
// takes, the cleaning before a save and the random draw from the name table.
#include <gtest/gtest.h>

#include <set>

#include "data/tables/MiscInfo.h"
#include "engine/random/Random.h"
#include "home/ProfileNameRules.h"

namespace {

std::vector<FilterWords> ForbiddenWords(std::initializer_list<nlohmann::json> words) {
    std::vector<FilterWords> out;
    for (const auto& w : words) out.push_back(FilterWords{w});
    return out;
}

TEST(ProfileNameRules, ForbiddenWordsAreFoundInTheLowerCaseLettersOrAsTheWholeName) {
    struct Case {
        const char* name;
        bool allowed;
    };
    const auto bad = ForbiddenWords({"bad", "BOSS", "", 42});
    const Case cases[] = {
        {"xxbadxx", false}, {"b-a-d", false},  {"b4a_d!", false},  // the letters-only copy holds "bad"
        {"BAD", true},      {"Bad", true},                         // no case folding: "ad" only
        {"BOSS", false},    {"Boss", true},                        // an upper-case word only as the whole name
        {"42", false},      {"Agent42", true},                     // a number in the list compares by its text
        {"Coral", true},                                           // the empty word forbids nothing
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileNameRules::CheckCorrect(c.name, bad), c.allowed) << c.name;
    EXPECT_TRUE(ProfileNameRules::CheckCorrect("anything", {}));
}

TEST(ProfileNameRules, TypedEmojiSymbolsAndCombiningMarksAreLeftOut) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"Ann\xF0\x9F\x98\x80"
         "e",
         "Anne"},                      // an emoji
        {"Star\xE2\x98\x85", "Star"},  // ★, an other symbol
        {"e\xCC\x81"
         "mile",
         "emile"},                                                 // a combining accent
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},                              // a precomposed letter stays
        {"\xE6\xB5\xB7\xE6\xB4\x8B", "\xE6\xB5\xB7\xE6\xB4\x8B"},  // CJK letters stay
        {"a^b", "ab"},                                             // ^, a modifier symbol
        {"Ray 7", "Ray 7"},                                        // spaces and digits are typed as they are
        {"Bad\xFF\xFEyte", "Badyte"},                              // broken UTF-8 never reaches the field
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileNameRules::FilterTyped(c.typed), c.kept) << c.typed;
}

TEST(ProfileNameRules, ASavedNameHasNoSpacesValidUtf8AndABoundedLength) {
    struct Case {
        std::string name, clean;
    };
    std::string sixteenE, twentyE;
    for (int i = 0; i < 16; ++i) sixteenE += "\xC3\xA9";
    twentyE = sixteenE + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    const Case cases[] = {
        {"   ", ""},
        {" Al ice ", "Alice"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {twentyE, sixteenE},  // counted in characters, never cut inside one
        {"Fi\xC3"
         "n",
         "Fin"},  // a cut-off sequence is dropped
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileNameRules::Clean(c.name), c.clean) << c.name;
}

TEST(ProfileNameRules, TheRandomDrawNeverRepeatsTheLastNameAndAOneNameTableGivesThatName) {
    engine::Random::InitState(7);
    EXPECT_EQ(ProfileNameRules::NextRandomIndex(0, -1), std::nullopt);
    for (int last : {-1, 0}) EXPECT_EQ(ProfileNameRules::NextRandomIndex(1, last), 0) << "after " << last;
    for (int count : {2, 3, 7}) {
        std::set<int> seen;
        int last = -1;
        for (int i = 0; i < 400; ++i) {
            const auto pick = ProfileNameRules::NextRandomIndex(count, last);
            ASSERT_TRUE(pick);
            ASSERT_GE(*pick, 0);
            ASSERT_LT(*pick, count);
            ASSERT_NE(*pick, last) << "the same name twice in a row out of " << count;
            seen.insert(*pick);
            last = *pick;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), count) << "some names are never drawn out of " << count;
    }
    // A last pick outside the table (a shorter table since) draws from the whole table.
    const auto pick = ProfileNameRules::NextRandomIndex(3, 9);
    ASSERT_TRUE(pick);
    EXPECT_LT(*pick, 3);
}

}  // namespace
