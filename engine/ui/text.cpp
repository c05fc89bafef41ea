/*
 * Turns the text into styled characters, lays them out in lines at the chosen font size and draws
 * a rectangle for each visible one. The layout is computed anew on each request from the current
 * fields and rectangle, so nothing has to be kept in step. Lines refer to characters by index, and
 * the limit on visible characters is applied to these indices after the layout, so a reveal does
 * not change the wrapping.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

std::vector<StyledChar> Text::Styled(int size) const {
    return RichTextMarkup::Parse(text, size, supportRichText);
}

TextLayout Text::LayAt(int size) const {
    RectTransform* rt = rectTransform();
    // A width of -1 asks for lines that are not wrapped.
    float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : -1;
    return TextLayout::Lay(Styled(size), width, size, lineSpacing);
}

bool Text::Fits(const TextLayout& all, int size) const {
    RectTransform* rt = rectTransform();
    if (!rt) return true;
    // A line that ends a thousandth of a line below the rectangle's bottom still fits.
    const float slack = 1e-3f * TextMetrics::LineHeight(size, lineSpacing);
    return all.height() <= rt->rect().height + slack && all.width() <= rt->rect().width + slack;
}

int Text::fontSizeUsed() const {
    if (!resizeTextForBestFit || text.empty() || !rectTransform()) return fontSize;
    int low = std::min(resizeTextMinSize, resizeTextMaxSize);
    int high = resizeTextMaxSize;
    // A smaller size never needs more room, so the largest that fits is found by halving.
    while (low < high) {
        // Rounded up so that the range always shrinks: for 10 and 11 it tries 11, where rounding
        // down would try 10 forever. If no size fits, the lowest is returned.
        const int mid = low + (high - low + 1) / 2;
        if (Fits(LayAt(mid), mid))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

float Text::lineHeight() const {
    return TextMetrics::LineHeight(fontSize, lineSpacing);
}

int Text::visibleCharacterCount() const {
    // Without rich text the tags are shown, so they count too.
    return static_cast<int>(supportRichText ? RichTextMarkup::VisibleCount(text)
                                            : TextMetrics::Decode(text).size());
}

float Text::preferredWidth() const {
    return TextLayout::Lay(Styled(fontSize), -1, fontSize, lineSpacing).width();
}

float Text::preferredHeight() const {
    // Wrapped at the rectangle's current width, so the width has to be set before the height is
    // asked for.
    if (text.empty()) return 0;
    return LayAt(fontSize).height();
}

TextLayout Text::layout() const {
    if (text.empty()) return {};
    RectTransform* rt = rectTransform();
    const int size = fontSizeUsed();
    TextLayout all = LayAt(size);
    if (verticalOverflow == VerticalWrapMode::Truncate && rt) {
        // A line that ends a thousandth of a line below the rectangle's bottom still fits.
        float room = rt->rect().height + 1e-3f * TextMetrics::LineHeight(size, lineSpacing);
        size_t fit = 0;
        for (float used = 0; fit < all.lines.size() && used + all.lines[fit].height <= room; ++fit)
            used += all.lines[fit].height;
        // Only the lines are dropped; the characters stay, so the indices of the remaining lines
        // hold. A height of 50 keeps two lines of 20.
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
        // With 14 shown, a line over 10..20 is cut to 10..14; with 5 shown it becomes empty but
        // still has its entry.
        cut.range.end = std::clamp(shown, line.range.begin, line.range.end);
        out.push_back(l.LineText(cut));
    }
    return out;
}

Color Text::CharColor(const StyledChar& ch) const {
    if (!ch.style.color) return color;
    // The tag's alpha is multiplied by the text's, so fading the text also fades its coloured
    // parts.
    return {ch.style.color->r, ch.style.color->g, ch.style.color->b, ch.style.color->a * color.a};
}

float Text::LayoutTop(const TextLayout& l) const {
    RectTransform* rt = rectTransform();
    if (!rt) return 0;
    Rect r = rt->rect();
    // The fraction shares out the free height from the top: 60 free at 0.5 starts the text 30
    // down. Text taller than the rectangle makes it negative and sticks out above.
    return r.yMax() - (r.height - l.height()) * AnchorFractionY(alignment);
}

float Text::LineStart(float lineWidth) const {
    RectTransform* rt = rectTransform();
    if (!rt) return 0;
    Rect r = rt->rect();
    return r.xMin() + (r.width - lineWidth) * AnchorFractionX(alignment);
}

void Text::OnPopulateMesh(VertexHelper& vh) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    TextLayout l = layout();
    Rect r = rt->rect();
    auto uv = [&r](float x, float y) {
        return Vector2{r.width != 0 ? (x - r.x) / r.width : 0, r.height != 0 ? (y - r.y) / r.height : 0};
    };
    size_t shown = maxVisibleCharacters < 0 ? l.chars.size() : static_cast<size_t>(maxVisibleCharacters);
    float top = LayoutTop(l);
    for (const TextLayout::Line& line : l.lines) {
        float lineTop = top;
        top -= line.height;
        // Uses the width of the whole line, so the characters already shown do not shift during a
        // reveal.
        float pen = LineStart(line.range.width);
        for (size_t i = line.range.begin; i < line.range.end && i < shown; ++i) {
            const StyledChar& ch = l.chars[i];
            float advance = TextMetrics::Advance(ch.c, ch.style.size);
            // Blanks get no rectangle but still move the pen and use up the count.
            if (ch.c != U' ' && ch.c != U'\t' && ch.c != U'\n' && ch.c != U'\r') {
                Color32 c = Color32::From(CharColor(ch));
                int start = vh.currentVertCount();
                vh.AddVert({pen, top, 0}, c, uv(pen, top));
                vh.AddVert({pen, lineTop, 0}, c, uv(pen, lineTop));
                vh.AddVert({pen + advance, lineTop, 0}, c, uv(pen + advance, lineTop));
                vh.AddVert({pen + advance, top, 0}, c, uv(pen + advance, top));
                // The corners run from bottom left over the top to bottom right; the two triangles
                // share the diagonal.
                vh.AddTriangle(start, start + 1, start + 2);
                vh.AddTriangle(start + 2, start + 3, start);
            }
            pen += advance;
        }
    }
}

}  // namespace engine
