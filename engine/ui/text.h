// Text: a graphic that shows a string in its rectangle, measured with TextMetrics. Its preferred
// width is that of its longest line unwrapped; its preferred height counts the lines as wrapped
// at the rectangle's current width. A component of a user-interface object.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Text : public Graphic {
  public:
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    std::string text;
    std::string font = "Arial";
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float lineHeight() const;
    // The lines as drawn: wrapped at the rectangle's width, and only as many as fit its height when
    // the vertical overflow truncates.
    std::vector<std::string> lines() const;
};

}  // namespace engine
