// TextLayout: a styled text laid out in lines by the deterministic metrics: each character advances
// by its own size, lines wrap as TextMetrics wraps them, and a line is as high as its largest
// character (1.2 of that size times the line spacing; an empty line takes the size in effect there).
// A value, made fresh whenever it is asked for.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/rich_text_markup.h"
#include "engine/ui/text_metrics.h"

namespace engine {

struct TextLayout {
    struct Line {
        TextMetrics::LineRange range;
        float height = 0;
        // The size of its largest character.
        int fontSize = 0;
    };

    // The visible characters; lines refer to them by index.
    std::vector<StyledChar> chars;
    std::vector<Line> lines;

    // Lays `chars` out in `width` (a negative width wraps only at line breaks).
    static TextLayout Lay(std::vector<StyledChar> chars, float width, int fontSize, float lineSpacing);

    float width() const;
    float height() const;
    // The line's characters as text.
    std::string LineText(const Line& line) const;
};

}  // namespace engine
