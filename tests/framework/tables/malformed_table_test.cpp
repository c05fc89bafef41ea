/*
 * Feeds damaged, odd and empty table text through the table loader and checks the log lines, the
 * result of the install and the rows that remain. A test writes a file with WriteTable, builds
 * read jobs from a metadata list, then calls Start, Wait and InstallTables in that order before it
 * looks at the table. The demo table accepts a file without rows, while a second table over the
 * same row type demands some, so the two can be compared on the same text. One test goes through
 * ReadSync instead of the jobs.
 */
#include "demo_table.h"
#include "framework/tables/table_mgr.h"
#include "framework/tables/table_read_thread_work.h"
#include "support/table_fixture.h"

using namespace Velorn;
using testing_support::TableTest;

namespace {

class MalformedTableTest : public TableTest {};

// A table the game cannot do without, of the demo table's rows.
class TDNeededTable : public Velorn::TDTable<TDNeededTable, TDDemo, int> {
  public:
    // Names the file as well: the loader reads this table from config/needed.txt.
    static constexpr std::string_view TableName = "needed";
    static constexpr Velorn::MissLog Miss = Velorn::MissLog::Warning;
    // With this flag an empty result counts as a failed read, where the demo table reports
    // success.
    static constexpr bool RowsRequired = true;
    static int KeyOf(const TDDemo& row) { return row.id(); }
};

// A broken table file read through the loader: the error lines it gives, and what stays in the table.
TEST_F(MalformedTableTest, BrokenFilesGiveTheirErrorLinesAndAnEmptyOrPartialTable) {
    const std::string h = kDemoHeader;
    struct Case {
        const char* what;
        // A line counts once it ends in \n. Text with CR ends only therefore acts like an empty
        // file, and an unfinished last row is dropped. The NUL case passes its length of 10, since
        // a plain literal would stop at the NUL.
        std::string text;
        bool parseError;          // "Parse table error TDdemo" and a second line with the failure
        const char* failureText;  // part of that second line
        // Rows read before a failure stay: with rows 1, 2 (short) and 3, the table keeps 1 and
        // never reaches 3.
        std::vector<int> ids;     // the rows left in the table
        // Tells which row or value won. For the duplicate key 1 with minimums 4 and 9 it is 4, so
        // the first row is kept; a cell such as "lots" gives 0.
        int minValueOfFirst = 0;
    } cases[] = {
        {"empty file", "", false, "", {}},
        {"only a byte-order mark", "\xEF\xBB\xBF", false, "", {}},
        {"one line", "ID\tType\tLow\tHigh\n", true, "NullReferenceException", {}},
        {"two lines", "ID\tType\tLow\tHigh\nint\tstring\tint\tint\n", true, "NullReferenceException", {}},
        {"names line shorter than line 0",
         "ID\tType\tLow\tHigh\nint\tstring\tint\tint\nId\tItemType\n1\ta\n",
         true,
         "IndexOutOfRangeException",
         {}},
        {"types line shorter than line 0",
         "ID\tType\tLow\tHigh\nint\nId\tItemType\tMin\tMax\n1\ta\t1\t1\n",
         true,
         "IndexOutOfRangeException",
         {}},
        {"a short row after good ones",
         h + "1\ta\t2\t3\n2\tb\n3\tc\t1\t1\n",
         true,
         "line 4 has 2 fields",
         {1},
         2},
        {"an empty line among the rows",
         h + "1\ta\t2\t3\n\n3\tc\t1\t1\n",
         true,
         "IndexOutOfRangeException",
         {1},
         2},
        {"bad numbers convert to 0", h + "1\ta\tlots\t1e999\n2\tb\t0x10\t-\n", false, "", {1, 2}, 0},
        {"invalid UTF-8", h + "1\t\xFF\xFE\t5\t6\n2\t\xC3\t1\t1\n", false, "", {1, 2}, 5},
        {"CR line ends only", "ID\tType\rint\tstring\rId\tItemType\r1\tx\r", false, "", {}},
        {"last row without a line end", h + "1\ta\t1\t1\n2\tb\t1\t1", false, "", {1}, 1},
        {"duplicate keys", h + "1\ta\t4\t4\n1\tb\t9\t9\n", false, "", {1}, 4},
        {"a NUL byte in a cell", h + std::string("1\ta\0b\t7\t7\n", 10), false, "", {1}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts in row 99 first. No case expects that id, so even a failed read must replace the
        // old contents.
        TDDemoTable::Parse(std::string(kDemoHeader) + "99\tstale\t1\t1\n");
        // Comes after the stale row is parsed, so that parse adds nothing to the lines checked
        // below.
        log().Clear();
        WriteTable("demo", c.text);
        std::vector<TDTableMetaData> list{TDDemoTable::metaData()};
        auto work = TableMgr::CreateTableReadJobs(&list, nullptr);
        work->Start();
        work->Wait();
        EXPECT_EQ(work->InstallTables(), !c.parseError);

        auto errors = log().Messages(engine::LogType::Error);
        if (c.parseError) {
            // Stops here on a wrong count, because the next lines index both entries.
            ASSERT_EQ(errors.size(), 2u);
            EXPECT_EQ(errors[0], "Parse table error TDdemo");
            EXPECT_NE(errors[1].find(c.failureText), std::string::npos) << errors[1];
            EXPECT_FALSE(log().Contains("Parse Success"));
        } else {
            // Other error lines are allowed in these cases; just a parse failure is ruled out.
            for (const std::string& e : errors)
                EXPECT_EQ(e.find("Parse table error"), std::string::npos) << e;
            EXPECT_TRUE(log().Contains("Parse Success TDDemo"));
        }
        std::vector<int> ids;
        for (const auto& row : *TDDemoTable::dataList())
            ids.push_back(row->id());
        EXPECT_EQ(ids, c.ids);
        if (!c.ids.empty()) {
            EXPECT_EQ(TDDemoTable::GetData(c.ids[0])->min(), c.minValueOfFirst);
        }
    }
}

TEST_F(MalformedTableTest, InvalidBytesAreReplacedNotPassedOn) {
    WriteTable("demo", std::string(kDemoHeader) + "1\tA\xFF\t1\t1\n");
    TableReadThreadWork::ReadSync(TDDemoTable::metaData().onParse(), "demo");
    // The three bytes EF BF BD are U+FFFD in UTF-8, so the single bad byte FF becomes one
    // replacement character and the A before it survives.
    EXPECT_EQ(TDDemoTable::GetData(1)->itemType(), "A\xEF\xBF\xBD");
}

}  // namespace

// A file that gives a table the game needs no rows is damage: one error line names the file, and
// the read does not pass for a success. A table that may be empty reads such a file as before.
TEST_F(MalformedTableTest, AFileWithoutRowsFailsTheReadOfATableTheGameNeeds) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty file", ""},
        {"only a byte-order mark", "\xEF\xBB\xBF"},
        {"header lines only", kDemoHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log().Clear();
        WriteTable("needed", c.text);
        WriteTable("demo", c.text);
        std::vector<TDTableMetaData> list{TDNeededTable::metaData(), TDDemoTable::metaData()};
        auto work = TableMgr::CreateTableReadJobs(&list, nullptr);
        work->Start();
        work->Wait();
        // One failed table makes the whole install report false, although the demo table in the
        // same list succeeds.
        EXPECT_FALSE(work->InstallTables());
        EXPECT_EQ(log().Messages(engine::LogType::Error),
                  std::vector<std::string>{"The table file config/needed.txt holds no rows"});
        EXPECT_EQ(log().Count("Parse Success"), 1u) << "the demo table's alone";
        EXPECT_EQ(TDNeededTable::count(), 0);
    }
    // The counterpart: a single row is enough for the same table to pass.
    WriteTable("needed", std::string(kDemoHeader) + "1\ta\t1\t1\n");
    std::vector<TDTableMetaData> list{TDNeededTable::metaData()};
    auto work = TableMgr::CreateTableReadJobs(&list, nullptr);
    work->Start();
    work->Wait();
    EXPECT_TRUE(work->InstallTables());
    EXPECT_EQ(TDNeededTable::count(), 1);
}
