#include "engine/ui/rich_text_markup.h"

#include <gtest/gtest.h>

#include "engine/tween/shortcuts.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "support/world_fixture.h"
#include "ui_builders.h"

using namespace engine;
using testing_support::WorldTest;

namespace {

// Gathers the code points first and encodes them together, so the result compares directly with a
// UTF-8 literal, accented letters included.
std::string Visible(const std::vector<StyledChar>& chars) {
    std::u32string s;
    for (const StyledChar& c : chars)
        s.push_back(c.c);
    return TextMetrics::Encode(s);
}

// One letter per character: b bold, i italic, B both, . plain.
std::string Faces(const std::vector<StyledChar>& chars) {
    std::string s;
    // Bold and italic together must be tested first; otherwise a character with both would already
    // have matched the bold branch and come out as b.
    for (const StyledChar& c : chars)
        s.push_back(c.style.bold && c.style.italic ? 'B' : c.style.bold ? 'b' : c.style.italic ? 'i' : '.');
    return s;
}

}  // namespace

// A malformed or unknown tag stays in the text as written, while a known closing tag with nothing
// open disappears. An unclosed tag styles everything to the end. In "<<b>>" the first < is plain
// text, <b> is the tag and the last > is a bold character.
TEST(RichTextMarkup, TagsStyleTheCharactersBetweenThemAndAreNotVisible) {
    struct Case {
        const char* markup;
        const char* visible;
        // nullptr: all plain.
        const char* faces;
    };
    const Case cases[] = {
        {"<b>bold</b> plain", "bold plain", "bbbb......"},
        {"<i>a<b>b</b></i>c", "abc", "iB."},
        {"<B>x</B>y", "xy", "b."},
        {"<b>unclosed", "unclosed", "bbbbbbbb"},
        {"</b>x</i>", "x", "."},
        {"<u>x</u>", "<u>x</u>", nullptr},
        {"<color=nope>x</color>", "<color=nope>x", nullptr},
        {"a < b > c", "a < b > c", nullptr},
        {"<size=0>x<size=big>", "<size=0>x<size=big>", nullptr},
        {"<b", "<b", nullptr},
        {"<<b>>", "<>", ".b"},
        {"<b=1>x", "<b=1>x", nullptr},
        {"héllo <i>wörld</i>", "héllo wörld", "......iiiii"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        std::vector<StyledChar> chars = RichTextMarkup::Parse(c.markup, 20);
        EXPECT_EQ(Visible(chars), c.visible);
        // A null faces entry expands to one dot per parsed character, so those rows need no
        // hand-counted string.
        EXPECT_EQ(Faces(chars), c.faces ? std::string(c.faces) : std::string(chars.size(), '.'));
        EXPECT_EQ(RichTextMarkup::Strip(c.markup), c.visible);
        // The count is in characters, not bytes: "héllo <i>wörld</i>" counts 11, although its
        // visible text takes 13 bytes.
        EXPECT_EQ(RichTextMarkup::VisibleCount(c.markup), TextMetrics::Decode(c.visible).size());
    }
    EXPECT_EQ(Visible(RichTextMarkup::Parse("<b>x</b>", 20, false)), "<b>x</b>") << "without rich text";
}

TEST(RichTextMarkup, ColoursAndSizesNestAndCloseInnermostFirst) {
    // Closing the inner colour brings back the outer red for c, so the parser has to remember
    // enclosing colours. The alpha 80 is hexadecimal, 128 of 255.
    auto chars = RichTextMarkup::Parse("<color=red>a<color=#00FF0080>b</color>c</color>d", 20);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].style.color, Color(1, 0, 0, 1));
    EXPECT_EQ(chars[1].style.color, Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(chars[2].style.color, Color(1, 0, 0, 1));
    EXPECT_FALSE(chars[3].style.color.has_value()) << "the text's own colour";

    chars = RichTextMarkup::Parse("<size=40>a<size=50%>b</size>c</size>d", 20);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].style.size, 40);
    EXPECT_EQ(chars[1].style.size, 20) << "a percentage of the size in effect";
    EXPECT_EQ(chars[2].style.size, 40);
    // Size 20 here is the base size given to Parse, not the earlier 50% of 40, which happens to be
    // the same number. Size goes back to a value, where colour goes back to none.
    EXPECT_EQ(chars[3].style.size, 20);

    struct ColorCase {
        const char* text;
        std::optional<Color> color;
    };
    // Short forms double each digit: the last 8 of "#0F08" means 88, or 136 / 255 = 0.5333. Five
    // digits, a digit that is not hexadecimal, an empty text and an unlisted name give no colour.
    const ColorCase colors[] = {
        {"#FFFFFF", Color(1, 1, 1, 1)},
        {"#f00", Color(1, 0, 0, 1)},
        {"#0F08", Color(0, 1, 0, 0.53333336f)},
        {"#000000FF", Color(0, 0, 0, 1)},
        {"White", Color(1, 1, 1, 1)},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
        {"rouge", std::nullopt},
    };
    for (const ColorCase& c : colors) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichTextMarkup::ParseColor(c.text), c.color);
    }
    EXPECT_EQ(RichTextMarkup::Parse("<color=\"#00F\">x", 20)[0].style.color, Color(0, 0, 1, 1)) << "quoted";
}

TEST(RichTextMarkup, APrefixKeepsTheTagsOfWhatItShows) {
    const std::string text = "<color=#FFFFFF>12</color> <b>ab</b>";
    const char* expected[] = {"<color=#FFFFFF>",
                              "<color=#FFFFFF>1",
                              "<color=#FFFFFF>12</color>",
                              "<color=#FFFFFF>12</color> <b>",
                              "<color=#FFFFFF>12</color> <b>a",
                              "<color=#FFFFFF>12</color> <b>ab</b>"};
    // n is both the index and the number of visible characters kept. Tags directly after the last
    // kept character come along, up to the next visible one: n = 2 ends with </color>, and n = 3,
    // which adds the space, already ends with <b>.
    for (size_t n = 0; n < std::size(expected); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(RichTextMarkup::Prefix(text, n), expected[n]);
    }
    EXPECT_EQ(RichTextMarkup::Prefix(text, 99), text);
    // Two characters are three bytes here; a cut by bytes would split the é.
    EXPECT_EQ(RichTextMarkup::Prefix("héllo", 2), "hé");
}

class RichTextLayoutTest : public WorldTest {
  protected:
    Text* MakeText(const std::string& markup, Vector2 size) {
        Canvas* canvas = ui_test::MakeCanvas();
        auto* t = ui_test::MakeRect("Label", canvas->gameObject(), size)->gameObject()->AddComponent<Text>();
        t->fontSize = 20;
        t->text = markup;
        return t;
    }
};

TEST_F(RichTextLayoutTest, TextIsMeasuredAndWrappedByItsVisibleCharacters) {
    // Font size 20: ten characters in 100.
    Text* t = MakeText("<color=#FF0000>the</color> <b>quick</b> brown fox", {100, 100});
    // "the quick brown fox" has 19 characters at 10 each. In a box 100 wide it breaks after "the
    // quick", which gives two lines of 24.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 190);
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"the quick", "brown fox"}));
    EXPECT_FLOAT_EQ(t->preferredHeight(), 48);

    t->supportRichText = false;
    EXPECT_FLOAT_EQ(t->preferredWidth(), 30 * 10 + 190) << "tags shown as text take their room";

    // A larger size widens its characters and raises its line only.
    t->supportRichText = true;
    // The first line is 20 + 20 for AB at size 40 and 10 each for the space, c and d, so 70. It is
    // the wider line and sets the preferred width; its height is 40 * 1.2 = 48.
    t->text = "<size=40>AB</size> cd\nef";
    EXPECT_FLOAT_EQ(t->preferredWidth(), 20 + 20 + 10 + 10 + 10);
    TextLayout layout = t->layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 48);
    EXPECT_FLOAT_EQ(layout.lines[1].height, 24);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 72);
    // The size tag is never closed, so it carries across both line breaks and the three lines are
    // 48 each, the empty one included.
    t->text = "<size=40>AB\n\nC";
    EXPECT_FLOAT_EQ(t->preferredHeight(), 48 * 3) << "an empty line takes the size in effect there";
}

TEST_F(RichTextLayoutTest, TruncationCountsTheHeightOfEachLine) {
    Text* t = MakeText("<size=40>big</size>\nsmall\nlast", {200, 72});
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"big", "small"})) << "48 + 24 fit, 96 would not";
    // One pixel less than 48 + 24 drops the second line whole; a line that fits partly is not
    // shown.
    t->rectTransform()->sizeDelta({200, 71});
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"big"}));
}

// The space lost at the wrap still counts as a character. With 15 shown, "Hello world" takes 11,
// that space the 12th, and "and" the rest. Lines not reached yet stay as empty strings, so the
// number of lines is constant, and -1 sets no limit.
TEST_F(RichTextLayoutTest, ARevealShowsTheFirstVisibleCharactersWithoutMovingAnything) {
    Text* t = MakeText("<b>Hello</b> world and more", {120, 100});
    EXPECT_EQ(t->visibleCharacterCount(), 20);
    // Taken before a limit is set, as the height every later case must still have.
    float height = t->preferredHeight();
    struct Case {
        int shown;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, {"", ""}},
        {5, {"Hello", ""}},
        {7, {"Hello w", ""}},
        {15, {"Hello world", "and"}},
        {20, {"Hello world", "and more"}},
        {-1, {"Hello world", "and more"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        t->maxVisibleCharacters = c.shown;
        EXPECT_EQ(t->lines(), c.lines);
        EXPECT_FLOAT_EQ(t->preferredHeight(), height) << "the layout is the whole text's";
    }
}

TEST_F(RichTextLayoutTest, TypingATextCountsVisibleCharactersAndKeepsItsTags) {
    Text* t = MakeText("", {400, 100});
    // Four visible characters in 0.4 s at a linear pace make one every 0.1 s, which the checks
    // below rely on; another easing would shift the counts. At 0.2 s the closing tag arrives
    // together with b.
    tween::TypeText(t, "<color=red>ab</color>cd", 0.4f)->SetEase(tween::Ease::Linear);
    StepSeconds(0.1f, 0.05f);
    EXPECT_EQ(t->text, "<color=red>a");
    StepSeconds(0.1f, 0.05f);
    EXPECT_EQ(t->text, "<color=red>ab</color>");
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"ab"}));
    StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(t->text, "<color=red>ab</color>cd");
}
