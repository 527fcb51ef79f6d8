/*
 * Measures lines of text and breaks text into lines for a given width. Both go through one
 * process-wide measure function, looked up at each call, so installing or clearing it changes
 * later results but not lines already computed. Wrapping works paragraph by paragraph: one that
 * fits is kept whole, otherwise words are gathered greedily and only a word too wide for a line is
 * split.
 */
#include "engine/ui/TextMetrics.h"

#include <regex>

namespace engine {

namespace {

TextMetrics::Measure& CurrentMeasure() {
    static TextMetrics::Measure measure;
    return measure;
}

// Byte length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        // A sequence cut off by the end of the text yields just the bytes left.
        std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

void TextMetrics::SetMeasure(Measure measure) { CurrentMeasure() = std::move(measure); }

bool TextMetrics::HasMeasure() { return static_cast<bool>(CurrentMeasure()); }

float TextMetrics::Estimate(const std::string& line, float fontSize, bool /*bold*/) {
    float width = 0;
    for (const std::string& c : Characters(line)) width += fontSize * (c == " " ? 0.3f : 0.6f);
    return width;
}

float TextMetrics::LineWidth(const std::string& line, float fontSize, bool bold) {
    const Measure& m = CurrentMeasure();
    return m ? m(line, fontSize, bold) : Estimate(line, fontSize, bold);
}

std::vector<std::string> TextMetrics::WrapLines(const std::string& text, float maxWidth, float fontSize, bool bold) {
    auto fits = [&](const std::string& s) { return maxWidth <= 0 || LineWidth(s, fontSize, bold) <= maxWidth; };
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string paragraph = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (fits(paragraph)) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            std::size_t i = 0;
            while (i < paragraph.size()) {
                std::size_t space = paragraph.find(' ', i);
                std::string word = paragraph.substr(i, space == std::string::npos ? std::string::npos : space - i);
                i = space == std::string::npos ? paragraph.size() : space + 1;
                std::string candidate = line.empty() ? word : line + ' ' + word;
                // Repeated spaces give an empty word, which keeps its space inside a line but
                // vanishes at the start of one.
                if (fits(candidate)) {
                    line = std::move(candidate);
                    continue;
                }
                if (!line.empty()) lines.push_back(line);
                line.clear();
                // At size 10 the estimate gives 6 per letter, so "abcde" in a width of 15 becomes
                // "ab", "cd" and "e"; the "e" stays in line for the next word to join. The
                // line.empty() test puts a character on every line even when the box is narrower
                // than that.
                for (const std::string& c : Characters(word)) {
                    std::string longer = line + c;
                    if (!line.empty() && !fits(longer)) {
                        lines.push_back(line);
                        line = c;
                    } else {
                        line = std::move(longer);
                    }
                }
            }
            lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        // A newline at the very end leaves start at text.size(), which substr accepts, and adds a
        // last empty line.
        start = nl + 1;
    }
    return lines;
}

std::string TextMetrics::StripTags(const std::string& text) {
    static const std::regex tag("<.*?>");
    // The lazy match stops at the nearest '>', so "<b>Hi</b>" gives "Hi"; a greedy one would
    // swallow the word too.
    return std::regex_replace(text, tag, "");
}

}  // namespace engine
