// TextMetrics: the deterministic font every text is measured with: each character advances half
// the font size (a full one for wide East Asian characters), each line is 1.2 font sizes high, and
// lines wrap at spaces (a word longer than the line breaks where it must; wide characters break
// anywhere). Layout and bubble sizes follow from these rules exactly.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextMetrics {
  public:
    static float Advance(char32_t c, int fontSize);
    static float LineHeight(int fontSize, float lineSpacing = 1.0f);
    // Width of one line (no wrapping; a line break ends nothing here).
    static float Width(std::string_view utf8, int fontSize);
    // The lines as drawn in `width`; a negative width wraps nothing (only explicit line breaks).
    static std::vector<std::string> Wrap(std::string_view utf8, int fontSize, float width);
    static bool IsWide(char32_t c);

    // One line of a wrapped text: the characters [begin, end) (the spaces where it broke and the line
    // break ending it lie outside) and their width.
    struct LineRange {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        bool operator==(const LineRange&) const = default;
    };
    // The same wrapping for characters of any advance (`advances[i]` belongs to `text[i]`).
    static std::vector<LineRange> WrapRanges(std::u32string_view text, std::span<const float> advances,
                                             float width);

    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view text);
};

}  // namespace engine
