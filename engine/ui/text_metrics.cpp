#include "engine/ui/text_metrics.h"

namespace engine {

bool TextMetrics::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F900 && c <= 0x1F9FF) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

float TextMetrics::Advance(char32_t c, int fontSize) {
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
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            // A broken sequence counts as one replacement character.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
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

// Greedy filling of one paragraph (no line breaks inside) into lines of at most `width`.
void WrapParagraph(const std::u32string& p, int fontSize, float width, std::vector<std::string>& out) {
    constexpr float kSlack = 1e-3f;
    std::u32string line;
    float lineWidth = 0;
    std::u32string spaces;
    float spacesWidth = 0;
    auto flush = [&] {
        out.push_back(TextMetrics::Encode(line));
        line.clear();
        lineWidth = 0;
    };
    auto placeWord = [&](const std::u32string& word) {
        float w = 0;
        for (char32_t c : word)
            w += TextMetrics::Advance(c, fontSize);
        if (lineWidth + spacesWidth + w <= width + kSlack || (line.empty() && w <= width + kSlack)) {
            if (!line.empty()) {
                line += spaces;
                lineWidth += spacesWidth;
            }
            line += word;
            lineWidth += w;
            return;
        }
        if (!line.empty()) flush();
        // The word alone is too long for a line: it breaks between characters.
        for (char32_t c : word) {
            float a = TextMetrics::Advance(c, fontSize);
            if (!line.empty() && lineWidth + a > width + kSlack) flush();
            line.push_back(c);
            lineWidth += a;
        }
    };
    std::u32string word;
    for (char32_t c : p) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) {
                placeWord(word);
                word.clear();
                spaces.clear();
                spacesWidth = 0;
            }
            spaces.push_back(c);
            spacesWidth += TextMetrics::Advance(c, fontSize);
        } else if (TextMetrics::IsWide(c)) {
            if (!word.empty()) {
                placeWord(word);
                word.clear();
                spaces.clear();
                spacesWidth = 0;
            }
            placeWord(std::u32string(1, c));
            spaces.clear();
            spacesWidth = 0;
        } else {
            if (word.empty() && !spaces.empty() && line.empty() && out.empty()) {
                // Leading spaces of a paragraph are kept.
                line = spaces;
                lineWidth = spacesWidth;
                spaces.clear();
                spacesWidth = 0;
            }
            word.push_back(c);
        }
    }
    if (!word.empty()) placeWord(word);
    out.push_back(TextMetrics::Encode(line));
}

}  // namespace

std::vector<std::string> TextMetrics::Wrap(std::string_view utf8, int fontSize, float width) {
    std::vector<std::string> lines;
    std::u32string all = Decode(utf8);
    size_t start = 0;
    while (true) {
        size_t end = all.find(U'\n', start);
        std::u32string p =
            all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        if (!p.empty() && p.back() == U'\r') p.pop_back();
        if (width < 0) {
            lines.push_back(Encode(p));
        } else {
            std::vector<std::string> part;
            WrapParagraph(p, fontSize, width, part);
            lines.insert(lines.end(), part.begin(), part.end());
        }
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
