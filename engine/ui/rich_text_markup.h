// RichTextMarkup: reads the style tags texts carry: <b>, <i>, <color=...> and <size=...>, each closed
// by its </...> tag. Tags nest; an unclosed tag styles the rest of the text and a closing tag with
// nothing open is dropped. A colour is a name (red, white, ...) or #RGB, #RGBA, #RRGGBB, #RRGGBBAA; a
// size is a font size in pixels or a percentage of the size in effect. Anything else between angle
// brackets (an unknown tag, a bad value) is text. What remains without the tags are the visible
// characters: they are what is measured, wrapped, drawn and revealed one by one.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    // The font size the character is measured and drawn at.
    int size = 14;
    // None: the text's own colour.
    std::optional<Color> color;
};

struct StyledChar {
    char32_t c = 0;
    TextStyle style;
};

class RichTextMarkup {
  public:
    // The visible characters with their styles. Without `richText` every character is visible and
    // plain.
    static std::vector<StyledChar> Parse(std::string_view utf8, int fontSize, bool richText = true);
    // The visible characters alone.
    static std::string Strip(std::string_view utf8);
    static size_t VisibleCount(std::string_view utf8);
    // The text up to its `count`-th visible character, with every tag before the next one, so that
    // what is shown keeps its styles (a typewriter reveal).
    static std::string Prefix(std::string_view utf8, size_t count);
    // A colour as the color tag writes it; nullopt for anything else.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
