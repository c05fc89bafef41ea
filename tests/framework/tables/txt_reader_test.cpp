/*
 * Checks the text layer beneath the tables. TxtReader cuts tab-separated text into lines and
 * fields and looks cells up by column name; DataStreamReader expects three header lines and then
 * walks the data cells, a MoreFieldOnRow call before each typed read. A cell that does not convert
 * gives zero or false, while a missing header line or a missing cell that is read throws. UTF-8
 * decoding is checked by itself as well.
 */
#include "framework/tables/txt_reader.h"

#include "engine/core/exceptions.h"
#include "framework/tables/data_stream_reader.h"
#include "support/world_fixture.h"

using Velorn::DataStreamReader;
using Velorn::TxtReader;
using FieldType = DataStreamReader::FieldType;

namespace {

// Copies the fields into strings so that whole rows can be compared with a literal list.
std::vector<std::string> Fields(const TxtReader& r, int row) {
    auto line = r.GetARow(row);
    return std::vector<std::string>(line.begin(), line.end());
}

TEST(TxtReader, ACrIsDroppedOnlyDirectlyBeforeAnLf) {
    TxtReader r;
    ASSERT_TRUE(r.ParseData(std::string("ID\tName\r\nint\tstring\r\nId\tName\r\n7\ta\rb\r\n"), 0, 2));
    ASSERT_EQ(r.GetRows(), 4);
    // The CR between a and b is kept as data; only the one in front of the LF goes.
    EXPECT_EQ(Fields(r, 3), (std::vector<std::string>{"7", "a\rb"}));
    EXPECT_EQ(Fields(r, 0), (std::vector<std::string>{"ID", "Name"}));
}

TEST(TxtReader, TextAfterTheLastLfIsNotARecord) {
    TxtReader r;
    r.ParseData(std::string("ID\tName\nint\tstring\nId\tName\n7\tlast"), 0, 2);
    // "7, last" has no LF behind it, so just the three header lines count.
    EXPECT_EQ(r.GetRows(), 3);
}

TEST(TxtReader, FieldsOfALine) {
    // A line with n tabs has n + 1 fields, so a trailing tab adds an empty last field and an empty
    // line still has one empty field. Of two CRs before an LF only the second is dropped.
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    } cases[] = {
        {"a\tb\t\n", {"a", "b", ""}}, {"\n", {""}}, {"\r\n", {""}}, {"\t\n", {"", ""}}, {"x\r\r\n", {"x\r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TxtReader r;
        r.ParseData(std::string(c.text), 0, 2);
        ASSERT_EQ(r.GetRows(), 1);
        EXPECT_EQ(Fields(r, 0), c.fields);
    }
}

TEST(TxtReader, ALineIsCutAtEveryTabWhereverItStandsAndWhateverFollowsIt) {
    // Field lengths from 0 to 70 put TABs at every offset of the blocks a line is scanned in, lines
    // of up to 90 fields outgrow any first guess at their number, and the last lines end where
    // little text follows them. Each line is cut as a plain search for TABs would cut it.
    uint32_t seed = 12345;
    // Returns a value from 0 to range - 1, so range must not be 0. The multiplication wraps modulo
    // 2^32, which is well defined for unsigned numbers, and the shift drops the low bits, the
    // least random ones in a generator of this kind.
    auto next = [&seed](uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    std::string text;
    std::vector<std::vector<std::string>> expected;
    for (int line = 0; line < 400; ++line) {
        std::vector<std::string> fields(1 + next(line % 7 == 0 ? 90 : 12));
        for (std::string& f : fields) {
            // The CR set below goes to index 0 up to size - 2, never to the last character: in a
            // field of three it lands on 0 or 1. At the very end of a line it would vanish
            // together with the LF and no longer match the expected field. The size check also
            // keeps the range above 0.
            f.assign(next(line % 3 == 0 ? 70 : 9), 'a' + static_cast<char>(next(26)));
            // A CR inside a field stays (one that ends a line goes with its LF).
            if (next(5) == 0 && f.size() > 1) f[next(static_cast<uint32_t>(f.size() - 1))] = '\r';
        }
        for (size_t i = 0; i < fields.size(); ++i)
            text += (i ? "\t" : "") + fields[i];
        // Both line endings occur at random and neither shows up in the expected fields.
        text += next(2) ? "\r\n" : "\n";
        expected.push_back(fields);
    }
    TxtReader r;
    r.ParseData(text, 0, 2);
    ASSERT_EQ(r.GetRows(), static_cast<int>(expected.size()));
    for (size_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(Fields(r, static_cast<int>(row)), expected[row]);
    }
}

TEST(TxtReader, AReaderMadeAfterAnotherKnowsNothingOfTheOthersText) {
    {
        // The inner scope destroys this reader first, so anything it left behind in shared storage
        // would show in the second one.
        TxtReader first;
        first.ParseData(std::string("ID\tA\tB\nint\tint\tint\nId\tX\tY\n1\t2\t3\n"), 0, 2);
        EXPECT_EQ(first.GetCols(), 3);
    }
    TxtReader second;
    second.ParseData(std::string("only\n"), 0, 2);
    EXPECT_EQ(second.GetRows(), 1);
    EXPECT_EQ(second.GetCols(), 1);
    // With a single line there is no line at index 2 to take names from.
    EXPECT_FALSE(second.GetColName().has_value());
    EXPECT_EQ(Fields(second, 0), (std::vector<std::string>{"only"}));
}

TEST(TxtReader, ASecondTextAddsItsLinesAfterTheFirstsAndKeepsBoth) {
    TxtReader r;
    r.ParseData(std::string("ID\tA\nint\tint\nId\tX\n1\tone\n"), 0, 2);
    // A start of 1 skips the first line of this text, so four rows plus one make five.
    r.ParseData(std::string("skipped\n2\ttwo\n"), 1, 2);
    ASSERT_EQ(r.GetRows(), 5);
    EXPECT_EQ(Fields(r, 3), (std::vector<std::string>{"1", "one"}));
    EXPECT_EQ(Fields(r, 4), (std::vector<std::string>{"2", "two"}));
    // Only the latest text is returned, skipped line included, although row 3 from the first text
    // is still readable.
    EXPECT_EQ(r.fileData(), "skipped\n2\ttwo\n");
}

TEST(TxtReader, ColumnCountComesFromTheFirstLineAndNamesFromTheNamesLine) {
    TxtReader r;
    r.ParseData(std::string("ID\tA\nint\tint\tint\nId\tName\tId\n1\tx\t9\n"), 0, 2);
    // The first line has two cells, and that sets the count even though the names line has three.
    EXPECT_EQ(r.GetCols(), 2);
    // "Id" names columns 0 and 2, and the lookup settles on the first.
    EXPECT_EQ(r.GetColIndex("Id"), 0);
    EXPECT_EQ(r.GetColIndex("Name"), 1);
    EXPECT_EQ(r.GetColIndex("Nope"), -1);
    // Row numbers include the header lines, so the first data row is 3.
    EXPECT_EQ(r.ReadString(3, "Id"), "1");
    EXPECT_EQ(r.ReadInt(3, "Id"), 1);
    // Lookups by name answer an unknown row or column with an empty result, whereas access by
    // index throws.
    EXPECT_FALSE(r.GetData(9, "Id").has_value());
    EXPECT_FALSE(r.GetData(3, "Nope").has_value());
    EXPECT_THROW(r.GetARow(9), engine::IndexOutOfRangeException);
    EXPECT_THROW(r.GetField(3, 5), engine::IndexOutOfRangeException);
}

TEST(TxtReader, ArrayReadsSplitValidCellsOnly) {
    TxtReader r;
    r.ParseData(std::string("ID\tA\tB\nint\tstring\tstring\nId\tList\tWords\n1\t1|x|3\ta||b\n2\t-1\tnull\n"),
                0, 2);
    // The "x" becomes 0 instead of being left out, so later values keep their positions.
    EXPECT_EQ(r.ReadIntArray(3, "List", '|'), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(r.ReadInt64Array(3, "List", '|'), (std::vector<int64_t>{1, 0, 3}));
    EXPECT_EQ(r.ReadStringArray(3, "Words", '|'), (std::vector<std::string>{"a", "", "b"}));
    // The cells "-1" and "null" stand for no list at all, so the result is empty rather than
    // holding one element.
    EXPECT_TRUE(r.ReadIntArray(4, "List", '|').empty());
    EXPECT_TRUE(r.ReadStringArray(4, "Words", '|').empty());
}

TEST(TxtReader, NoTextIsRefusedAndAnEmptyTextHasNoLines) {
    TxtReader none;
    // Absent text is refused with false; an empty string is accepted and simply has no rows.
    EXPECT_FALSE(none.ParseData(std::nullopt, 0, 2));
    TxtReader empty;
    EXPECT_TRUE(empty.ParseData(std::string(), 0, 2));
    EXPECT_EQ(empty.GetRows(), 0);
    EXPECT_FALSE(empty.GetColName().has_value());
}

TEST(TxtReader, InvalidUtf8BecomesReplacementCharactersAndAByteOrderMarkStays) {
    TxtReader r;
    // The literal is split before B because a hex escape takes in each hex digit that follows, and
    // B is one. The lone lead byte before the LF does not swallow it, so the line still ends
    // there.
    r.ParseData(std::string("\xEF\xBB\xBFID\nint\nId\nA\xFF"
                            "B\xC3\n\xE2\x82\n"),
                0, 2);
    EXPECT_EQ(r.GetField(0, 0), "\xEF\xBB\xBFID");
    EXPECT_EQ(r.GetField(3, 0),
              "A\xEF\xBF\xBD"
              "B\xEF\xBF\xBD");
    // A cut-off three-byte sequence is one replacement character.
    EXPECT_EQ(r.GetField(4, 0), "\xEF\xBF\xBD");
}

TEST(Utf8, DecodingReplacesEachMaximalInvalidPart) {
    // A sequence that starts validly and is cut short yields one replacement character, as with F0
    // 9F 98. Bytes that cannot begin or continue a valid sequence yield one each: three for a
    // surrogate, and four for F4 90 80 80, which lies above the highest code point.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong form: two bad bytes
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // an encoded surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF0\x9F\x98", "\xEF\xBF\xBD"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Velorn::DecodeUtf8(c.in), c.out);
    }
}

TEST(DataStreamReader, TypesLineIsReadPerColumnByExactName) {
    DataStreamReader r(std::string("ID\tA\tB\tC\nint\tInt\tbool\tfloat\nId\tX\tY\tZ\n"));
    // The names on the types line are case-sensitive, so "Int" comes out as unknown while "int" is
    // recognised. Three header lines and nothing after them give a row count of 0.
    EXPECT_EQ(r.GetRowCount(), 0);
    EXPECT_EQ(r.fieldTypes(),
              (std::vector<FieldType>{FieldType::Int, FieldType::Unkown, FieldType::Bool, FieldType::Float}));
    EXPECT_EQ(r.NextFiledType(), FieldType::Int);
}

TEST(DataStreamReader, ADuplicateColumnNameResolvesToItsFirstColumn) {
    DataStreamReader r(std::string("ID\tB\tC\nint\tstring\tint\nId\tName\tId\n5\tfive\t6\n"));
    // The transparent comparator lets the map be searched with a string view without building a
    // string.
    std::map<std::string, int, std::less<>> names{{"Id", 0}, {"Name", 1}};
    // The result holds one field number per file column, so the third column, again called Id,
    // maps to field 0.
    EXPECT_EQ(r.GetFieldIndex(names), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(r.fieldTypes()[2], FieldType::Int);
    EXPECT_EQ(r.MoreFieldOnRow(), 0);
    EXPECT_EQ(r.ReadInt(), 5);
    EXPECT_EQ(r.MoreFieldOnRow(), 1);
    EXPECT_EQ(r.ReadString(), "five");
    EXPECT_EQ(r.MoreFieldOnRow(), 2);
    // The third cell contains 6, but its name resolves to the first column, so 5 is read again.
    EXPECT_EQ(r.ReadInt(), 5);
    EXPECT_EQ(r.MoreFieldOnRow(), -1);
}

TEST(DataStreamReader, CellConversions) {
    // The three data rows are read cell by cell. MoreFieldOnRow returns -1 at the end of a row,
    // and the call after that opens the next row.
    DataStreamReader r(
        std::string("ID\ta\tb\tc\td\te\nx\tx\tx\tx\tx\tx\nI\tF\tB\tV2\tV3\tS\n"
                    " -3 \t1,000.5\t2\t1.5,2\t1,2\t  keep  \n"
                    "x\t1.5E2\ttrue\t\t4\t\n"
                    "9999999999\tabc\t-1\tz\t\tq\n"));
    std::vector<std::vector<std::string>> seen;
    r.MoreFieldOnRow();
    // Spaces around a number are ignored, whereas the string cell further on keeps its own.
    EXPECT_EQ(r.ReadInt(), -3);
    r.MoreFieldOnRow();
    EXPECT_FLOAT_EQ(r.ReadFloat(), 1000.5f);
    r.MoreFieldOnRow();
    EXPECT_TRUE(r.ReadBool());
    r.MoreFieldOnRow();
    EXPECT_EQ(r.ReadVector2(), engine::Vector2(1.5f, 2));
    r.MoreFieldOnRow();
    // Only two components are given, so z becomes 0.
    EXPECT_EQ(r.ReadVector3(), engine::Vector3(1, 2, 0));
    r.MoreFieldOnRow();
    EXPECT_EQ(r.ReadString(), "  keep  ");
    EXPECT_EQ(r.MoreFieldOnRow(), -1);

    r.MoreFieldOnRow();
    EXPECT_EQ(r.ReadInt(), 0);
    r.MoreFieldOnRow();
    EXPECT_FLOAT_EQ(r.ReadFloat(), 150.0f);
    r.MoreFieldOnRow();
    EXPECT_TRUE(r.ReadBool());
    r.MoreFieldOnRow();
    EXPECT_EQ(r.ReadVector2(), engine::Vector2::zero());
    r.MoreFieldOnRow();
    // Steps past the "4" in the V3 column without converting it.
    r.SkipField();
    r.MoreFieldOnRow();
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_EQ(r.MoreFieldOnRow(), -1);

    r.MoreFieldOnRow();
    // 9999999999 is beyond the int maximum of 2147483647 and gives 0 rather than a wrapped value.
    EXPECT_EQ(r.ReadInt(), 0);
    r.MoreFieldOnRow();
    EXPECT_FLOAT_EQ(r.ReadFloat(), 0.0f);
    r.MoreFieldOnRow();
    // A negative number is false, although 2 was true two rows earlier.
    EXPECT_FALSE(r.ReadBool());
}

TEST(DataStreamReader, BrokenHeadersFailTheConstruction) {
    // Lacking the types or the names line gives the null error; having the line but with fewer
    // cells than the first one gives the index error.
    EXPECT_THROW(DataStreamReader(std::string("ID\tA\n")), engine::NullReferenceException);
    EXPECT_THROW(DataStreamReader(std::string("ID\tA\nint\tint\n")), engine::NullReferenceException);
    EXPECT_THROW(DataStreamReader(std::string("ID\tA\nint\tint\nId\n")), engine::IndexOutOfRangeException);
    EXPECT_THROW(DataStreamReader(std::string("ID\tA\nint\nId\tB\n")), engine::IndexOutOfRangeException);
    // Construction without text succeeds, and the failure comes with the first use.
    DataStreamReader none(std::nullopt);
    EXPECT_THROW(none.GetRowCount(), engine::NullReferenceException);
    // Braces are needed here: with parentheses the line would declare a function.
    DataStreamReader empty{std::string()};
    // The count is the number of lines minus the three headers, 0 - 3, with no clamping at zero.
    EXPECT_EQ(empty.GetRowCount(), -3);
}

TEST(DataStreamReader, AShortRowFailsOnlyWhenAMissingColumnIsRead) {
    DataStreamReader r(std::string("ID\tA\tB\nx\tx\tx\nId\tA\tB\n1\n"));
    EXPECT_EQ(r.MoreFieldOnRow(), 0);
    EXPECT_EQ(r.ReadInt(), 1);
    EXPECT_EQ(r.MoreFieldOnRow(), 1);
    // The row has one cell but the header defines three columns, so the walk goes on to the
    // missing ones. Skipping such a column is allowed and only reading it throws.
    r.SkipField();
    EXPECT_EQ(r.MoreFieldOnRow(), 2);
    EXPECT_THROW(r.ReadString(), engine::IndexOutOfRangeException);
}

// Uses the world fixture because this check reports through the log, which the plain tests above
// do without.
class CheckFieldMatchTest : public testing_support::WorldTest {};

TEST_F(CheckFieldMatchTest, ReportsNewAndRemovedFields) {
    DataStreamReader r(std::string("ID\tA\nx\tx\nId\tExtra\n"));
    // The comparison runs both ways: a column unknown to the map is a warning, and a mapped field
    // the file lacks is an error.
    r.CheckFieldMatch({{"Id", 0}, {"Gone", 1}}, "demo");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Found a new Field :Extra In demo"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Field :Gone  removed In demo"));
}

}  // namespace
