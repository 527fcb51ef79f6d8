// Line breaking of window texts, with a measure of 10 pixels a character.
#include <gtest/gtest.h>

#include "engine/backend/gl/TextRenderer.h"

namespace {

// Decodes and wraps in one call, then narrows each line for easy comparison. The measure makes
// width / 10 the number of characters a line can hold.
std::vector<std::string> Wrap(const std::string& text, float width) {
    auto measure = [](const std::u32string& s) { return 10.0f * static_cast<float>(s.size()); };
    std::vector<std::string> out;
    for (const std::u32string& line : engine::gl::TextRenderer::WrapLines(engine::gl::DecodeUtf8(text), width, measure))
        out.emplace_back(line.begin(), line.end());  // ASCII only below
    return out;
}

TEST(TextLayout, BreaksAtSpacesThenInsideWordsAndAtNewlines) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At width 100 "Free the caged" would measure 140, so the break falls after "Free the" and the
    // space there is dropped; "caged fish" measures exactly 100 and still fits. Empty text gives
    // one empty line, not none.
    const Case cases[] = {
        {"Deal again", 200, {"Deal again"}},
        {"Deal again", 0, {"Deal again"}},  // no box width: one line
        {"Free the caged fish", 100, {"Free the", "caged fish"}},
        {"Aquarium", 50, {"Aquar", "ium"}},
        {"Coins\nKeys", 200, {"Coins", "Keys"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text;
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(engine::gl::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::u32string{U'a', U'\u00E9', U'\u20AC'}));
    // A lead byte whose continuation byte is missing becomes a single '?'.
    EXPECT_EQ(engine::gl::DecodeUtf8("x\xC3"), (std::u32string{U'x', U'?'}));
    EXPECT_EQ(engine::gl::DecodeUtf8("\xFFy"), (std::u32string{U'?', U'y'}));
}

}  // namespace
