// Measuring text the way the renderer lays it out: the width of a line at a font
// size and the lines a text breaks into inside a box (at spaces where possible,
// between characters for a word wider than the box, always at newlines). The
// window backend installs the font's own measure when its fonts open; without it
// (headless runs, tests) a fixed estimate per character stands in, so layouts are
// the same on every machine.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class TextMetrics {
public:
    // Width in interface units of one line of plain UTF-8 text.
    using Measure = std::function<float(const std::string& line, float fontSize, bool bold)>;

    static float LineWidth(const std::string& line, float fontSize, bool bold = false);
    // The lines of `text` inside `maxWidth` (≤ 0: no limit, only newlines break).
    static std::vector<std::string> WrapLines(const std::string& text, float maxWidth, float fontSize,
                                              bool bold = false);
    // The rich-text tags (anything between '<' and the next '>') removed.
    static std::string StripTags(const std::string& text);

    // The measure in use; an empty one restores the estimate.
    static void SetMeasure(Measure measure);
    // Whether a font's own measure is installed (a window with its fonts open).
    static bool HasMeasure();
    // The estimate: 0.3 em for a space, 0.6 em for any other character.
    static float Estimate(const std::string& line, float fontSize, bool bold);
};

}  // namespace engine
