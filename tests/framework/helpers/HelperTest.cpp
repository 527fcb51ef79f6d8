/*
 * Pins how the text and JSON helpers treat good, missing and malformed input. Single-value readers
 * report failure and write the caller's default, while list and vector parsers throw FormatError
 * when an item is not a number. Empty text yields no list, which callers can tell apart from a
 * list with items. The cases are tables of literal inputs, so a change in one parsing rule shows
 * up as a named key or text.
 */
#include "framework/helpers/Helper.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>

using nlohmann::json;

namespace {

TEST(HelperJson, SingleValueReadersFallBackOnMissingNullAndUnreadable) {
    const json record = json::parse(R"({
        "flagText": " TRUE ", "flag": false, "flagNum": 1,
        "count": 12, "countText": "-7", "countFrac": 2.5, "countBig": 2147483648, "countWhole": 3.0,
        "ratio": 0.25, "ratioText": "1.5", "bad": "abc", "none": null, "name": "Nemo", "num": 42
    })");
    // read is the expected return value and expected is what must be in the output afterwards, on
    // failure as well as on success.
    struct IntCase {
        const char* key;
        int expected;
        bool read;
    };
    // Whole numbers are accepted as number, text or 3.0. A fraction is refused rather than cut to
    // 2, 2147483648 is one above the int maximum, and a boolean does not count as 0 or 1.
    for (const IntCase& c : std::initializer_list<IntCase>{{"count", 12, true},
                                                           {"countText", -7, true},
                                                           {"countFrac", 99, false},
                                                           {"countBig", 99, false},
                                                           {"countWhole", 3, true},
                                                           {"bad", 99, false},
                                                           {"none", 99, false},
                                                           {"missing", 99, false},
                                                           {"flag", 99, false}}) {
        // Starts at 0, so finding 99 proves that the default was written and the variable was not
        // merely left alone.
        int value = 0;
        EXPECT_EQ(Helper::TryParseInt(record, c.key, value, 99), c.read) << c.key;
        EXPECT_EQ(value, c.expected) << c.key;
    }
    struct BoolCase {
        const char* key;
        bool expected;
    };
    // The default is true, so unreadable text and null give true, while a stored false is still
    // read as false.
    for (const BoolCase& c : std::initializer_list<BoolCase>{
             {"flagText", true}, {"flag", false}, {"flagNum", true}, {"bad", true}, {"none", true}}) {
        bool value = false;
        Helper::TryParseBool(record, c.key, value, true);
        EXPECT_EQ(value, c.expected) << c.key;
    }
    float f = 0;
    Helper::TryParseFloat(record, "ratioText", f, 9.0f);
    EXPECT_EQ(f, 1.5f);
    Helper::TryParseFloat(record, "bad", f, 9.0f);
    EXPECT_EQ(f, 9.0f);
    double d = 0;
    Helper::TryParseDouble(record, "ratio", d, 9.0);
    EXPECT_EQ(d, 0.25);

    std::string text;
    Helper::TryParseToString(record, "num", text, "def");
    EXPECT_EQ(text, "42");  // a number saved as a number reads like one saved as text
    Helper::TryParseToString(record, "flag", text, "def");
    EXPECT_EQ(text, "False");
    Helper::TryParseToString(record, "none", text, "def");
    EXPECT_EQ(text, "def");
}

TEST(HelperJson, ListReadersAndANonObject) {
    const json record = json::parse(R"({"ints": "1,2,3", "floats": "0.5,2", "strings": "a,,b",
                                        "empty": "", "broken": "1,x", "arr": [4, 5], "none": null})");
    std::optional<std::vector<int>> ints;
    EXPECT_TRUE(Helper::TryParseInts(record, "ints", ints));
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 3}));
    // A missing key also clears the list left over from the read before it.
    EXPECT_FALSE(Helper::TryParseInts(record, "missing", ints));
    EXPECT_FALSE(ints.has_value());
    // Unlike the single-value readers, a list with a bad item throws instead of falling back.
    EXPECT_THROW(Helper::TryParseInts(record, "broken", ints), Helper::FormatError);

    std::optional<std::vector<float>> floats;
    Helper::TryParseFloats(record, "floats", floats);
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 2.0f}));

    // String lists keep an empty middle item, where the integer parser refuses "1,,2".
    std::optional<std::vector<std::string>> strings;
    Helper::TryParseStrings(record, "strings", strings);
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "", "b"}));
    Helper::TryParseStrings(record, "empty", strings);
    EXPECT_FALSE(strings.has_value());  // an empty text is nothing, not an empty list

    // The TypedJson wrapper selects the reader for real JSON arrays; without it the value is
    // expected to be separated text.
    Helper::TryParseInts(Helper::TypedJson{record}, "arr", ints);
    EXPECT_EQ(ints, (std::vector<int>{4, 5}));
    // The next calls log on purpose, so stderr is muted while LogCapture still receives the
    // messages. It must be switched back on afterwards for later tests.
    engine::Log::SetStderr(false);
    {
        engine::LogCapture log;
        EXPECT_FALSE(Helper::TryParseInts(Helper::TypedJson{record}, "ints", ints));  // a text, not a list
        int value = 0;
        EXPECT_FALSE(Helper::TryParseInt(json::array({1}), "count", value, 5));
        EXPECT_EQ(value, 5);
        EXPECT_TRUE(log.Contains("not an object"));
    }
    engine::Log::SetStderr(true);
}

TEST(HelperSplit, SplitIntEdgeCases) {
    using V = std::vector<int>;
    // With the last argument true, a text that is just "0" stands for no list. A zero among other
    // numbers is kept, as in "3,0".
    EXPECT_EQ(Helper::SplitInt("0", ',', true), std::nullopt);
    EXPECT_EQ(Helper::SplitInt("0", ',', false), V{0});
    EXPECT_EQ(Helper::SplitInt("3,0", ',', true), (V{3, 0}));
    EXPECT_EQ(Helper::SplitInt("", ',', false), std::nullopt);
    // Spaces around an item and a leading plus sign are accepted.
    EXPECT_EQ(Helper::SplitInt("101~-2~ +3", '~', false), (V{101, -2, 3}));
    // One bad item refuses the whole text: an empty item, a trailing separator, a fraction, a
    // number too large for int, or letters.
    for (const char* bad : {"1,,2", "1,", "1,2.5", "1,99999999999", "x"}) {
        EXPECT_THROW(Helper::SplitInt(bad, ',', false), Helper::FormatError) << bad;
    }
    EXPECT_EQ(Helper::SplitDouble("1e3,-0.5", ','), (std::vector<double>{1000.0, -0.5}));
    // The standard C float parsers accept nan and inf as numbers, so refusing them needs its own
    // check.
    for (const char* bad : {"nan", "inf", "1,2,"}) {
        EXPECT_THROW(Helper::SplitFloat(bad, ','), Helper::FormatError) << bad;
    }
}

// Numbers beyond those needed are ignored, here the 7. Too few numbers return false and zero the
// output, so the old {9, 9, 9} or an earlier result never survives a failed read. A part that is
// not a number throws instead.
TEST(HelperSplit, VectorsNeedEnoughNumbers) {
    engine::Vector3 v3{9, 9, 9};
    EXPECT_TRUE(Helper::TryParseVector3("1,2.5,-3,7", v3, ','));
    EXPECT_EQ(v3, (engine::Vector3{1, 2.5f, -3}));
    EXPECT_FALSE(Helper::TryParseVector3("1,2", v3, ','));
    EXPECT_EQ(v3, engine::Vector3{});
    EXPECT_FALSE(Helper::TryParseVector3("", v3, ','));
    EXPECT_THROW(Helper::TryParseVector3("1,a,3", v3, ','), Helper::FormatError);
    engine::Vector2 v2;
    EXPECT_TRUE(Helper::TryParseVector2("4|5", v2, '|'));
    EXPECT_EQ(v2, (engine::Vector2{4, 5}));
    EXPECT_EQ(Helper::ToVector3("1,2", ','), engine::Vector3{});
    // Whitespace is removed inside the text too, not just trimmed at the ends.
    EXPECT_EQ(Helper::RemoveInvalidChar(" a b\r\n\tc "), "abc");
}

}  // namespace
