#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text_metrics.h"

namespace engine {

float Text::lineHeight() const {
    return TextMetrics::LineHeight(fontSize, lineSpacing);
}

float Text::preferredWidth() const {
    float w = 0;
    for (const std::string& line : TextMetrics::Wrap(text, fontSize, -1))
        w = std::max(w, TextMetrics::Width(line, fontSize));
    return w;
}

float Text::preferredHeight() const {
    if (text.empty()) return 0;
    RectTransform* rt = rectTransform();
    float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : -1;
    return static_cast<float>(TextMetrics::Wrap(text, fontSize, width).size()) * lineHeight();
}

std::vector<std::string> Text::lines() const {
    if (text.empty()) return {};
    RectTransform* rt = rectTransform();
    float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : -1;
    std::vector<std::string> all = TextMetrics::Wrap(text, fontSize, width);
    if (verticalOverflow == VerticalWrapMode::Truncate && rt) {
        auto fit = static_cast<size_t>(std::max(0.0f, std::floor(rt->rect().height / lineHeight() + 1e-3f)));
        if (all.size() > fit) all.resize(fit);
    }
    return all;
}

}  // namespace engine
