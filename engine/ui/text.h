// Text: a graphic that shows a string in its rectangle, measured with TextMetrics. Style tags in the
// string (see RichTextMarkup) are not shown: its visible characters are measured and wrapped, each
// at its own size. Its preferred width is that of its longest line unwrapped; its preferred height
// counts the lines as wrapped at the rectangle's current width. With best fit on, the text is laid
// out at the largest size between the two limits at which all of it fits the rectangle (the
// smallest when none does); the preferred sizes stay those of `fontSize`. A component of a
// user-interface object.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic {
  public:
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    std::string text;
    std::string font = "Arial";
    int fontSize = 14;
    float lineSpacing = 1.0f;
    // Whether tags in the text style it; without, they are shown as they stand.
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Only the first so many visible characters show (a typewriter reveal); a negative count shows
    // all. The layout is that of the whole text, so that nothing moves while more is revealed.
    int maxVisibleCharacters = -1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    float preferredWidth() const override;
    float preferredHeight() const override;
    // The height of a line of the text's own font size.
    float lineHeight() const;
    // The size the text is laid out and drawn at: `fontSize`, or the one best fit chose.
    int fontSizeUsed() const;
    // The visible characters of the whole text (spaces and line breaks included, tags not).
    int visibleCharacterCount() const;
    // The text as drawn: wrapped at the rectangle's width, and only as many lines as fit its height
    // when the vertical overflow truncates.
    TextLayout layout() const;
    // The lines as drawn, without their tags and cut after the last character revealed.
    std::vector<std::string> lines() const;
    // The colour a character is drawn in: its colour tag's (with the text's alpha), else the text's.
    Color CharColor(const StyledChar& ch) const;
    // Where the first line's top sits in the rectangle, and where a line of that width starts.
    float LayoutTop(const TextLayout& l) const;
    float LineStart(float lineWidth) const;

  protected:
    // One quad per revealed character that is not a space, over its measured box (the line's
    // height, the character's advance).
    void OnPopulateMesh(VertexHelper& vh) const override;

  private:
    std::vector<StyledChar> Styled(int size) const;
    // The whole text laid out at `size` in the rectangle's width (unwrapped when it overflows).
    TextLayout LayAt(int size) const;
    bool Fits(const TextLayout& all, int size) const;
};

}  // namespace engine
