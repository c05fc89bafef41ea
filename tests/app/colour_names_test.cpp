/*
 * Pins app::ColourName down on sample colours, some of them close to the border between two names.
 */
#include <gtest/gtest.h>

#include "app/colour_names.h"

namespace {

TEST(ColourNames, AColourIsNamedByItsHueAndAGreyishOneByItsLightness) {
    struct Case {
        engine::Color colour;
        const char* name;
    };
    // Orange and brown here have nearly the same hue (28 and 26 degrees) and differ in lightness;
    // the last colour has a pure red hue, but is too dark to be called red.
    const Case cases[] = {
        {{0.93f, 0.30f, 0.30f}, "red"},     {{0.96f, 0.30f, 0.40f}, "red"},
        {{0.95f, 0.55f, 0.20f}, "orange"},  {{0.55f, 0.35f, 0.20f}, "brown"},
        {{0.99f, 0.76f, 0.18f}, "yellow"},  {{0.35f, 0.80f, 0.40f}, "green"},
        {{0.30f, 0.85f, 0.90f}, "cyan"},    {{0.25f, 0.55f, 0.95f}, "blue"},
        {{0.35f, 0.38f, 0.60f}, "blue"},    {{0.72f, 0.45f, 0.90f}, "purple"},
        {{0.96f, 0.45f, 0.65f}, "pink"},    {{0.55f, 0.55f, 0.55f}, "grey"},
        {{0.95f, 0.93f, 0.90f}, "white"},   {{0.05f, 0.05f, 0.08f}, "black"},
        {{0.10f, 0.02f, 0.02f}, "black"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::ColourName(c.colour), c.name) << c.colour.r << " " << c.colour.g << " " << c.colour.b;
    }
}

}  // namespace
