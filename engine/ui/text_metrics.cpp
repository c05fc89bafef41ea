/*
 * Measures text by fixed rules and breaks it into lines. UTF-8 is decoded to one char32_t per
 * character, so that indices, advances and line ranges all count characters, and is encoded again
 * only for output. WrapRanges splits at line breaks and hands each paragraph to WrapParagraph,
 * which fills lines greedily; Wrap is the same path for a single font size. Lines come back as
 * index ranges, so a caller can still find the style of each character.
 */
#include "engine/ui/text_metrics.h"

namespace engine {

// These ranges decide two things: a full-size advance, and that WrapParagraph may break before and
// after the character. Changing one alters both widths and line breaks.
bool TextMetrics::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F900 && c <= 0x1F9FF) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

float TextMetrics::Advance(char32_t c, int fontSize) {
    // Line break characters take no room, so measuring a string that contains them adds nothing
    // for them.
    if (c == '\n' || c == '\r') return 0;
    return static_cast<float>(fontSize) * (IsWide(c) ? 1.0f : 0.5f);
}

float TextMetrics::LineHeight(int fontSize, float lineSpacing) {
    return static_cast<float>(fontSize) * 1.2f * lineSpacing;
}

std::u32string TextMetrics::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start
        // a character, such as a stray continuation byte.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // With bytes to follow, this catches a sequence running past the end, which keeps the
        // reads below in bounds. For a single byte the added 1 makes the test always false.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            // A broken sequence counts as one replacement character.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: five bits with one byte following, four with
        // two, three with three.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Stepping one byte rather than the announced length keeps what follows a bad lead
            // byte: C3 41 gives U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string TextMetrics::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

float TextMetrics::Width(std::string_view utf8, int fontSize) {
    float w = 0;
    for (char32_t c : Decode(utf8))
        w += Advance(c, fontSize);
    return w;
}

namespace {

// Greedy filling of one paragraph (text[begin, end), no line breaks inside) into lines of at most
// `width`.
void WrapParagraph(std::u32string_view text, std::span<const float> advances, size_t begin, size_t end,
                   float width, std::vector<TextMetrics::LineRange>& out) {
    // Absorbs rounding in the summed advances, so that a line exactly as wide as `width` is not
    // broken.
    constexpr float kSlack = 1e-3f;
    // The line being filled, the spaces waiting after it and where the word being read began.
    TextMetrics::LineRange line{begin, begin, 0};
    bool lineEmpty = true;
    bool firstLine = true;
    bool spacesWaiting = false;
    float spacesWidth = 0;
    size_t wordBegin = begin;
    auto clearSpaces = [&] {
        spacesWaiting = false;
        spacesWidth = 0;
    };
    auto flush = [&](size_t next) {
        out.push_back(line);
        firstLine = false;
        line = {next, next, 0};
        lineEmpty = true;
    };
    // Puts the word [wb, we) on the current line or starts a new one. With advances of 5 and width
    // 20, "aa bb" needs 25, so it becomes [0, 2) and [3, 5); the space at index 2 belongs to
    // neither line. Callers clear the waiting spaces afterwards.
    auto placeWord = [&](size_t wb, size_t we) {
        float w = 0;
        for (size_t i = wb; i < we; ++i)
            w += advances[i];
        if (line.width + spacesWidth + w <= width + kSlack || (lineEmpty && w <= width + kSlack)) {
            if (lineEmpty)
                line = {wb, we, w};
            else
                line = {line.begin, we, line.width + spacesWidth + w};
            lineEmpty = false;
            return;
        }
        if (!lineEmpty) flush(wb);
        // The word alone is too long for a line: it breaks between characters.
        line = {wb, wb, 0};
        for (size_t i = wb; i < we; ++i) {
            // A word that fits a fresh line passes through without a flush. With advances of 7 and
            // width 21, "cdefg" splits into "cde" and "fg". The lineEmpty test gives a character
            // wider than the whole line a line of its own instead of flushing an empty one.
            if (!lineEmpty && line.width + advances[i] > width + kSlack) flush(i);
            line.end = i + 1;
            line.width += advances[i];
            lineEmpty = false;
        }
    };
    for (size_t i = begin; i < end; ++i) {
        char32_t c = text[i];
        bool space = c == ' ' || c == '\t';
        bool wide = !space && TextMetrics::IsWide(c);
        if (space || wide) {
            // The finished word must be placed before this space is counted or this wide character
            // is placed, since only the spaces ahead of the word belong to its fit test.
            if (wordBegin < i) {
                placeWord(wordBegin, i);
                clearSpaces();
            }
            wordBegin = i + 1;
        }
        if (space) {
            spacesWaiting = true;
            spacesWidth += advances[i];
        } else if (wide) {
            placeWord(i, i + 1);
            clearSpaces();
        } else if (wordBegin == i && spacesWaiting && lineEmpty && firstLine) {
            // Leading spaces of a paragraph are kept.
            line = {begin, i, spacesWidth};
            lineEmpty = false;
            clearSpaces();
        }
    }
    if (wordBegin < end) placeWord(wordBegin, end);
    // Runs even when nothing was placed, so an empty paragraph, or one of spaces only, still
    // yields one empty line. Trailing spaces never enter the range.
    out.push_back(line);
}

}  // namespace

// Needs an advance for every character of `text`. The result has at least one line, even for empty
// text, and a final line break opens another: "a\n" gives [0, 1) and [2, 2).
std::vector<TextMetrics::LineRange> TextMetrics::WrapRanges(std::u32string_view text,
                                                            std::span<const float> advances, float width) {
    std::vector<LineRange> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find(U'\n', start);
        size_t stop = end == std::u32string_view::npos ? text.size() : end;
        // Drops the carriage return of a CR LF pair, or one that ends the text, from the line's
        // range.
        size_t last = stop > start && text[stop - 1] == U'\r' ? stop - 1 : stop;
        if (width < 0) {
            float w = 0;
            for (size_t i = start; i < last; ++i)
                w += advances[i];
            lines.push_back({start, last, w});
        } else {
            WrapParagraph(text, advances, start, last, width, lines);
        }
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> TextMetrics::Wrap(std::string_view utf8, int fontSize, float width) {
    std::u32string all = Decode(utf8);
    std::vector<float> advances(all.size());
    for (size_t i = 0; i < all.size(); ++i)
        advances[i] = Advance(all[i], fontSize);
    std::vector<std::string> lines;
    for (const LineRange& r : WrapRanges(all, advances, width))
        lines.push_back(Encode(std::u32string_view(all).substr(r.begin, r.end - r.begin)));
    return lines;
}

}  // namespace engine
