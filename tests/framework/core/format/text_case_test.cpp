/*
 * Checks upper and lower casing of UTF-8 text against a table, then casing of the first letter
 * alone, including an empty string.
 */
#include "framework/core/format/text_case.h"

#include <gtest/gtest.h>

using Velorn::TextCase;

TEST(TextCase, MapsLatinGreekAndCyrillicLettersAndKeepsTheRest) {
    struct Case {
        const char* in;
        const char* upper;
        // Some literals are split after an escape because a following letter such as a would be
        // read as another hex digit.
        const char* lower;
    } cases[] = {
        {"abc XYZ 123!", "ABC XYZ 123!", "abc xyz 123!"},
        {"\xC3\xA9l\xC3\xA8ve \xC3\xA7"
         "a",
         "\xC3\x89L\xC3\x88VE \xC3\x87"
         "A",
         "\xC3\xA9l\xC3\xA8ve \xC3\xA7"
         "a"},
        {"\xC5\x82\xC3\xB3\xC5\xBC\xC5\xBA", "\xC5\x81\xC3\x93\xC5\xBB\xC5\xB9",
         "\xC5\x82\xC3\xB3\xC5\xBC\xC5\xBA"},
        {"\xCE\xB1\xCE\xB2", "\xCE\x91\xCE\x92", "\xCE\xB1\xCE\xB2"},
        {"\xD0\xB4\xD0\xB0 \xD1\x91", "\xD0\x94\xD0\x90 \xD0\x81", "\xD0\xB4\xD0\xB0 \xD1\x91"},
        {"\xC3\x9F \xC3\xB7", "\xC3\x9F \xC3\xB7", "\xC3\x9F \xC3\xB7"},
        {"bad \xFF"
         " byte",
         "BAD \xFF"
         " BYTE",
         "bad \xFF"
         " byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TextCase::ToUpper(c.in), c.upper);
        // ToLower gets the upper column, not in, so each row also traces the way back from upper
        // case.
        EXPECT_EQ(TextCase::ToLower(c.upper), c.lower);
    }
    EXPECT_EQ(TextCase::UpperFirst("\xC3\xA9t\xC3\xA9"), "\xC3\x89t\xC3\xA9");
    EXPECT_EQ(TextCase::UpperFirst(""), "");
}
