/*
 * Turns styled characters into measured lines. Lay copies each character and its advance into two
 * parallel arrays, lets TextMetrics::WrapRanges choose the breaks, then gives every range a
 * height. The other methods only read that result; lines hold indices into `chars`, so changing
 * `chars` afterwards makes them stale.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace engine {

TextLayout TextLayout::Lay(std::vector<StyledChar> chars, float width, int fontSize, float lineSpacing) {
    TextLayout layout;
    layout.chars = std::move(chars);
    std::u32string text(layout.chars.size(), U' ');
    std::vector<float> advances(layout.chars.size());
    for (size_t i = 0; i < layout.chars.size(); ++i) {
        text[i] = layout.chars[i].c;
        advances[i] = TextMetrics::Advance(text[i], layout.chars[i].style.size);
    }
    for (const TextMetrics::LineRange& r : TextMetrics::WrapRanges(text, advances, width)) {
        // An empty line ends at its line break (or follows the last one), which carries the size in
        // effect there.
        int size = fontSize;
        // For a line with characters this is just a starting value that the loop below can raise:
        // sizes 14 and 20 at spacing 1 give 20 and a height of 24. `fontSize` itself counts only
        // when there are no characters at all.
        if (r.begin < layout.chars.size())
            size = layout.chars[r.begin].style.size;
        else if (!layout.chars.empty())
            size = layout.chars.back().style.size;
        for (size_t i = r.begin; i < r.end; ++i)
            size = std::max(size, layout.chars[i].style.size);
        layout.lines.push_back({r, TextMetrics::LineHeight(size, lineSpacing), size});
    }
    return layout;
}

float TextLayout::width() const {
    float w = 0;
    for (const Line& line : lines)
        w = std::max(w, line.range.width);
    return w;
}

float TextLayout::height() const {
    float h = 0;
    for (const Line& line : lines)
        h += line.height;
    return h;
}

std::string TextLayout::LineText(const Line& line) const {
    std::u32string text;
    for (size_t i = line.range.begin; i < line.range.end; ++i)
        text.push_back(chars[i].c);
    return TextMetrics::Encode(text);
}

}  // namespace engine
