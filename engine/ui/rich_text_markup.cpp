/*
 * Splits text into visible runs and style tags, and builds styled characters, stripped text, a
 * visible count or a prefix from that split. Scan finds bracket pairs and hands them to ReadTag;
 * whatever ReadTag rejects stays in the text. The public functions differ only in the callbacks
 * they give Scan, so they agree on what is visible. Parse keeps separate state for each kind of
 * tag, so tags of different kinds may overlap without being properly nested.
 */
#include "engine/ui/rich_text_markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/text_metrics.h"

namespace engine {

namespace {

// Longer runs between angle brackets are text (and are not scanned for a tag's end).
constexpr size_t kLongestTag = 64;

// The color is set only for an opening color tag, the size and percent only for an opening size
// tag. With percent, the size is relative to the one in force around the tag.
struct Tag {
    enum class Kind { Bold, Italic, Color, Size };
    Kind kind = Kind::Bold;
    bool closing = false;
    Color color;
    float size = 0;
    bool percent = false;
};

// Folds ASCII letters only, independent of the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The lengths must be compared first, because std::equal reads as many characters from b as a
    // has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<float> ReadSize(std::string_view v, bool& percent) {
    percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    float value = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole value must be a number: 12px is refused, while 150% gives 150 with percent set.
    // Writing the test as !(value > 0) also refuses NaN.
    if (v.empty() || ec != std::errc() || p != v.data() + v.size() || !(value > 0) || value > 10000)
        return std::nullopt;
    return value;
}

// The tag written in s[0..] (s starts with '<' and ends with the matching '>').
std::optional<Tag> ReadTag(std::string_view s) {
    std::string_view body = s.substr(1, s.size() - 2);
    Tag tag;
    tag.closing = !body.empty() && body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    size_t eq = body.find('=');
    // Without an equals sign, eq is npos and the name is the whole body.
    std::string_view name = body.substr(0, eq);
    std::optional<std::string_view> value;
    if (eq != std::string_view::npos) {
        std::string_view v = body.substr(eq + 1);
        // Needs two characters, so that a lone quote is not taken for both ends of a pair.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        value = v;
    }
    // A closing tag with a value is no tag and stays visible.
    if (tag.closing && value) return std::nullopt;
    if (EqualsIgnoringCase(name, "b") || EqualsIgnoringCase(name, "i")) {
        if (value) return std::nullopt;
        tag.kind = Lower(name[0]) == 'b' ? Tag::Kind::Bold : Tag::Kind::Italic;
        return tag;
    }
    if (EqualsIgnoringCase(name, "color")) {
        tag.kind = Tag::Kind::Color;
        if (tag.closing) return tag;
        if (!value) return std::nullopt;
        std::optional<Color> c = RichTextMarkup::ParseColor(*value);
        if (!c) return std::nullopt;
        tag.color = *c;
        return tag;
    }
    if (EqualsIgnoringCase(name, "size")) {
        tag.kind = Tag::Kind::Size;
        if (tag.closing) return tag;
        if (!value) return std::nullopt;
        std::optional<float> size = ReadSize(*value, tag.percent);
        if (!size) return std::nullopt;
        tag.size = *size;
        return tag;
    }
    return std::nullopt;
}

// Walks the text: `onText` receives each run of visible text, `onTag` each tag (with its markup).
template <class OnText, class OnTag>
void Scan(std::string_view s, OnText&& onText, OnTag&& onTag) {
    // textStart is the first byte not yet handed out, at the place where the search goes on. They
    // drift apart when a bracket pair is refused, which makes it part of the text run around it.
    size_t textStart = 0;
    size_t at = 0;
    while (at < s.size()) {
        size_t open = s.find('<', at);
        if (open == std::string_view::npos) break;
        size_t close = s.find_first_of("<>", open + 1);
        if (close == std::string_view::npos) break;
        // A second opening bracket starts a new attempt from there, so a stray one does not hide a
        // real tag behind it. The length includes both brackets: 64 bytes are still tried, 65 are
        // not.
        if (s[close] == '<' || close - open + 1 > kLongestTag) {
            at = close;
            continue;
        }
        std::string_view markup = s.substr(open, close - open + 1);
        if (std::optional<Tag> tag = ReadTag(markup)) {
            if (open > textStart) onText(s.substr(textStart, open - textStart));
            onTag(*tag, markup);
            textStart = close + 1;
        }
        at = close + 1;
    }
    // The rest is text, including an opening bracket that was never closed.
    if (textStart < s.size()) onText(s.substr(textStart));
}

struct NamedColor {
    const char* name;
    uint32_t rgba;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00FFFFFF},   {"black", 0x000000FF},     {"blue", 0x0000FFFF},    {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},   {"darkblue", 0x0000A0FF},  {"fuchsia", 0xFF00FFFF}, {"green", 0x008000FF},
    {"grey", 0x808080FF},   {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},    {"magenta", 0xFF00FFFF},
    {"maroon", 0x800000FF}, {"navy", 0x000080FF},      {"olive", 0x808000FF},   {"orange", 0xFFA500FF},
    {"purple", 0x800080FF}, {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},  {"teal", 0x008080FF},
    {"white", 0xFFFFFFFF},  {"yellow", 0xFFFF00FF},
};

// Red is in the highest byte and alpha in the lowest: 0xFFA500FF gives 1, 165/255, 0 and 1.
Color FromRgba(uint32_t v) {
    auto part = [v](int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.0f; };
    return {part(24), part(16), part(8), part(0)};
}

}  // namespace

std::optional<Color> RichTextMarkup::ParseColor(std::string_view v) {
    if (v.empty()) return std::nullopt;
    if (v.front() != '#') {
        for (const NamedColor& n : kNamedColors) {
            if (EqualsIgnoringCase(v, n.name)) return FromRgba(n.rgba);
        }
        return std::nullopt;
    }
    v.remove_prefix(1);
    // At most eight digits get through, so the value fits the 32 bits built below.
    if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return std::nullopt;
    uint32_t rgba = 0;
    bool shortForm = v.size() <= 4;
    for (char c : v) {
        int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        // In the short form a digit times 17 is that digit doubled: 8 becomes 136, or 0x88. So
        // #f80 gives 0xFF8800, and the next step appends full alpha for 0xFF8800FF.
        rgba =
            shortForm ? (rgba << 8) | static_cast<uint32_t>(d * 17) : (rgba << 4) | static_cast<uint32_t>(d);
    }
    if (v.size() == 3 || v.size() == 6) rgba = (rgba << 8) | 0xFF;
    return FromRgba(rgba);
}

std::vector<StyledChar> RichTextMarkup::Parse(std::string_view utf8, int fontSize, bool richText) {
    std::vector<StyledChar> out;
    TextStyle style;
    style.size = fontSize;
    if (!richText) {
        for (char32_t c : TextMetrics::Decode(utf8))
            out.push_back({c, style});
        return out;
    }
    // Bold and italic need only a depth, but colors and sizes need stacks, because a closing tag
    // brings back the value around it. An empty stack means no color, or the base font size.
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
    Scan(
        utf8,
        [&](std::string_view text) {
            style.bold = bold > 0;
            style.italic = italic > 0;
            style.color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
            style.size = sizes.empty() ? fontSize : sizes.back();
            for (char32_t c : TextMetrics::Decode(text))
                out.push_back({c, style});
        },
        [&](const Tag& tag, std::string_view) {
            // Stopping at zero keeps a surplus closing tag from cancelling a later opening one.
            auto step = [&](int& depth) { depth = tag.closing ? std::max(0, depth - 1) : depth + 1; };
            switch (tag.kind) {
                case Tag::Kind::Bold:
                    step(bold);
                    break;
                case Tag::Kind::Italic:
                    step(italic);
                    break;
                case Tag::Kind::Color:
                    if (!tag.closing)
                        colors.push_back(tag.color);
                    else if (!colors.empty())
                        colors.pop_back();
                    break;
                case Tag::Kind::Size:
                    if (tag.closing) {
                        if (!sizes.empty()) sizes.pop_back();
                    } else {
                        // Percentages build on the enclosing size: from a base of 20, 150% gives
                        // 30, and 50% inside that gives 15.
                        float current = static_cast<float>(sizes.empty() ? fontSize : sizes.back());
                        float size = tag.percent ? current * tag.size / 100.0f : tag.size;
                        // Rounds to a whole size of at least 1, so 10% of 2 becomes 1 and not 0.
                        sizes.push_back(std::max(1, static_cast<int>(std::lround(size))));
                    }
                    break;
            }
        });
    return out;
}

std::string RichTextMarkup::Strip(std::string_view utf8) {
    std::string out;
    Scan(
        utf8, [&](std::string_view text) { out += text; }, [](const Tag&, std::string_view) {});
    return out;
}

// Counts decoded characters, not bytes, which matches the number of entries Parse returns with
// rich text on.
size_t RichTextMarkup::VisibleCount(std::string_view utf8) {
    size_t count = 0;
    Scan(
        utf8, [&](std::string_view text) { count += TextMetrics::Decode(text).size(); },
        [](const Tag&, std::string_view) {});
    return count;
}

// Cuts after count visible characters; markup is copied without being counted. For ab followed by
// a bold cd, a count of 3 keeps ab, the opening tag and c, and drops the closing tag; a count of 4
// keeps that too.
std::string RichTextMarkup::Prefix(std::string_view utf8, size_t count) {
    std::string out;
    size_t shown = 0;
    bool full = false;
    Scan(
        utf8,
        [&](std::string_view text) {
            if (full) return;
            std::u32string chars = TextMetrics::Decode(text);
            // shown never exceeds count, so the unsigned subtraction cannot wrap. Once count is
            // reached, the next run takes nothing and sets full.
            size_t take = std::min(chars.size(), count - shown);
            out += TextMetrics::Encode(std::u32string_view(chars).substr(0, take));
            shown += take;
            // Tags after the last character shown still come along; the next character ends it.
            if (take < chars.size()) full = true;
        },
        [&](const Tag&, std::string_view markup) {
            if (!full) out += markup;
        });
    return out;
}

}  // namespace engine
