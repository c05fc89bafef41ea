#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

std::vector<StyledChar> Text::Styled() const {
    return RichTextMarkup::Parse(text, fontSize, supportRichText);
}

float Text::lineHeight() const {
    return TextMetrics::LineHeight(fontSize, lineSpacing);
}

int Text::visibleCharacterCount() const {
    return static_cast<int>(supportRichText ? RichTextMarkup::VisibleCount(text)
                                            : TextMetrics::Decode(text).size());
}

float Text::preferredWidth() const {
    return TextLayout::Lay(Styled(), -1, fontSize, lineSpacing).width();
}

float Text::preferredHeight() const {
    if (text.empty()) return 0;
    RectTransform* rt = rectTransform();
    float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : -1;
    return TextLayout::Lay(Styled(), width, fontSize, lineSpacing).height();
}

TextLayout Text::layout() const {
    if (text.empty()) return {};
    RectTransform* rt = rectTransform();
    float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : -1;
    TextLayout all = TextLayout::Lay(Styled(), width, fontSize, lineSpacing);
    if (verticalOverflow == VerticalWrapMode::Truncate && rt) {
        // A line that ends a thousandth of a line below the rectangle's bottom still fits.
        float room = rt->rect().height + 1e-3f * lineHeight();
        size_t fit = 0;
        for (float used = 0; fit < all.lines.size() && used + all.lines[fit].height <= room; ++fit)
            used += all.lines[fit].height;
        all.lines.resize(fit);
    }
    return all;
}

std::vector<std::string> Text::lines() const {
    TextLayout l = layout();
    std::vector<std::string> out;
    size_t shown = maxVisibleCharacters < 0 ? l.chars.size() : static_cast<size_t>(maxVisibleCharacters);
    for (const TextLayout::Line& line : l.lines) {
        TextLayout::Line cut = line;
        cut.range.end = std::clamp(shown, line.range.begin, line.range.end);
        out.push_back(l.LineText(cut));
    }
    return out;
}

}  // namespace engine
