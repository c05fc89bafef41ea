/*
 * Checks text measuring and wrapping, first through the plain metric functions and then through a
 * text component inside a rectangle. The component tests reuse one sentence of 19 narrow
 * characters, so the expected sizes follow from the half-size advance and the line height of 1.2
 * sizes. They change the rectangle or the settings between checks and expect the component to
 * answer from the current values. The fitter test also needs a frame step before its result can be
 * read.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "engine/ui/text_metrics.h"
#include "support/world_fixture.h"
#include "ui_builders.h"

using namespace engine;
using testing_support::WorldTest;

TEST(TextMetrics, EachCharacterAdvancesHalfTheFontSizeAndWideOnesAWholeOne) {
    EXPECT_FLOAT_EQ(TextMetrics::Width("Hello", 20), 50);
    EXPECT_FLOAT_EQ(TextMetrics::Width("你好", 20), 40);
    // The o and k take 10 each and the full-width mark 20.
    EXPECT_FLOAT_EQ(TextMetrics::Width("ok！", 20), 40) << "a full-width mark is wide";
    EXPECT_FLOAT_EQ(TextMetrics::Width("é", 20), 10) << "one character, two bytes";
    EXPECT_FLOAT_EQ(TextMetrics::LineHeight(20), 24);
    // The factor multiplies the normal height of 24, not the font size: 24 * 1.5 = 36.
    EXPECT_FLOAT_EQ(TextMetrics::LineHeight(20, 1.5f), 36);
}

// A word too long for any line first moves to a new line and is then cut: "ab abcdefghij" at 50
// gives ab, abcde, fghij. Wide characters may break without a space: in "hi 你好" at 60, "hi 你"
// takes 50 and the next 20 do not fit. Trailing spaces go, leading ones stay, a carriage return
// vanishes, and an empty text is still one empty line.
TEST(TextMetrics, WrapsAtSpacesAndBreaksWhatCannotFit) {
    struct Case {
        const char* text;
        // A negative width means no wrapping.
        float width;
        std::vector<std::string> lines;
    };
    // Font size 20: ten characters in 100, five in 50.
    const Case cases[] = {
        {"the quick brown fox", 100, {"the quick", "brown fox"}},
        {"the quick brown fox", -1, {"the quick brown fox"}},
        {"abcde", 50, {"abcde"}},
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"ab abcdefghij", 50, {"ab", "abcde", "fghij"}},
        {"one\ntwo three", 100, {"one", "two three"}},
        {"spaces   ", 100, {"spaces"}},
        {"你好世界", 50, {"你好", "世界"}},
        {"hi 你好", 60, {"hi 你", "好"}},
        {"", 100, {""}},
        {"  lead in", 100, {"  lead in"}},
        {"  lead in and out", 100, {"  lead in", "and out"}},
        {"a\r\n\nb", 100, {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextMetrics::Wrap(c.text, 20, c.width), c.lines);
    }
}

class TextTest : public WorldTest {};

TEST_F(TextTest, PreferredHeightCountsTheLinesWrappedAtTheCurrentWidth) {
    Canvas* canvas = ui_test::MakeCanvas();
    auto* t = ui_test::MakeRect("Label", canvas->gameObject(), {100, 24})->gameObject()->AddComponent<Text>();
    t->fontSize = 20;
    t->text = "the quick brown fox";
    EXPECT_FLOAT_EQ(t->preferredWidth(), 190);
    // The preferred height ignores the height of the box: two wrapped lines need 48 although the
    // box has 24. The lines actually laid out are cut to the box.
    EXPECT_FLOAT_EQ(t->preferredHeight(), 48);
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"the quick"})) << "a box one line high shows one line";
    t->rectTransform()->sizeDelta({400, 24});
    EXPECT_FLOAT_EQ(t->preferredHeight(), 24);
    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    t->rectTransform()->sizeDelta({50, 24});
    EXPECT_FLOAT_EQ(t->preferredHeight(), 24) << "overflowing text does not wrap";
}

// The order of the axes matters. Once both are fitted, the width becomes 190, the sentence fits
// one line and the height is 24; a height taken at the old width of 100 would have stayed 48.
TEST_F(TextTest, AFitterSizesATextToItsWidthFirstThenItsWrappedHeight) {
    Canvas* canvas = ui_test::MakeCanvas();
    RectTransform* rt = ui_test::MakeRect("Bubble", canvas->gameObject(), {100, 10});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->fontSize = 20;
    t->text = "the quick brown fox";
    auto* fitter = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step();
    EXPECT_EQ(rt->rect().size(), Vector2(100, 48));
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step();
    EXPECT_EQ(rt->rect().size(), Vector2(190, 24));
}

// In the first case size 10 gives one line of 19 * 5 = 95 by 12. At 11 the line would be 104.5,
// wrap, and need 26.4 of the 24 available. When even the smallest size is too large, it is used
// anyway and the lines that do not fit are cut.
TEST_F(TextTest, BestFitLaysTheTextOutAtTheLargestSizeBetweenItsLimitsThatShowsAllOfIt) {
    struct Case {
        const char* why;
        Vector2 box;
        int minSize;
        int maxSize;
        int used;
        std::vector<std::string> lines;
    };
    // "the quick brown fox": 19 characters, half a size each; a line is 1.2 sizes high.
    const Case cases[] = {
        {"two lines at 20 are 48 high: one line of 95 at 10", {100, 24}, 8, 20, 10, {"the quick brown fox"}},
        {"room to grow: the largest size allowed", {400, 100}, 8, 30, 30, {"the quick brown fox"}},
        {"two lines of 9 at 22 fill 99 by 52.8", {100, 53}, 8, 30, 22, {"the quick", "brown fox"}},
        {"nothing fits: the smallest, cut to the box", {40, 12}, 8, 20, 8, {"the quick"}},
    };
    Canvas* canvas = ui_test::MakeCanvas();
    auto* t = ui_test::MakeRect("Label", canvas->gameObject(), {100, 24})->gameObject()->AddComponent<Text>();
    t->fontSize = 20;
    t->text = "the quick brown fox";
    EXPECT_EQ(t->fontSizeUsed(), 20) << "best fit is off by default";
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"the quick"}));
    t->resizeTextForBestFit = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        t->rectTransform()->sizeDelta(c.box);
        t->resizeTextMinSize = c.minSize;
        t->resizeTextMaxSize = c.maxSize;
        EXPECT_EQ(t->fontSizeUsed(), c.used);
        EXPECT_EQ(t->lines(), c.lines);
        // Best fit must not feed back into the preferred size, which still comes from font size
        // 20: 19 * 10 = 190.
        EXPECT_FLOAT_EQ(t->preferredWidth(), 190) << "the preferred size stays that of the font size";
    }
}
