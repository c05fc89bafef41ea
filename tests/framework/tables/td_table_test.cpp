/*
 * Checks how a typed table turns text into rows, finds them by key and logs misses, and what
 * becomes of the live rows when a parse is repeated, fails or runs on several threads. Parse
 * replaces the live rows straight away. ParseFresh builds its rows apart under a ticket from
 * ReserveRead, and they go live only through Install, where the ticket order decides which read
 * stays.
 */
#include "framework/tables/td_table.h"

#include <thread>

#include "demo_table.h"
#include "engine/core/exceptions.h"
#include "framework/tables/td_row.h"
#include "support/world_fixture.h"

namespace {

// The same rows keyed by text, logging misses as errors and not at all.
class TDQuiet : public Velorn::TDRow<TDQuiet> {
  public:
    static constexpr std::string_view ClassName = "TDQuiet";
    std::string_view id() const { return m_Id; }
    static std::span<const Velorn::TDColumn<TDQuiet>> Columns() {
        static const Velorn::TDColumn<TDQuiet> columns[] = {Velorn::TDField<&TDQuiet::m_Id>("Id")};
        return columns;
    }

  private:
    // A view owns no characters, so the text behind it has to live as long as the row does.
    std::string_view m_Id;
};
// The level is a template argument, so each level is a table type of its own with its own static
// state, and a miss in one does not involve the other.
template <Velorn::MissLog Level>
class TDQuietTable : public Velorn::TDTable<TDQuietTable<Level>, TDQuiet, std::string> {
  public:
    static constexpr std::string_view TableName = "quiet";
    static constexpr Velorn::MissLog Miss = Level;
    static std::string_view KeyOf(const TDQuiet& row) { return row.id(); }
};

// Rows written under this header hold Id, ItemType, Min and Max in that order: "2, FreeTime, 1, 5"
// has min 1 and max 5.
const char* kHeader = kDemoHeader;

class TDTableTest : public testing_support::WorldTest {};

TEST_F(TDTableTest, ParseReadsRowsInFileOrderAndLogsSuccess) {
    TDDemoTable::Parse(std::string(kHeader) + "1\tBox\t3\t9\n2\tFreeTime\t1\t5\n");
    EXPECT_EQ(TDDemoTable::count(), 2);
    auto rows = TDDemoTable::dataList();
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0]->itemType(), "Box");
    EXPECT_EQ((*rows)[1]->max(), 5);
    EXPECT_EQ(TDDemoTable::GetData(2)->min(), 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Parse Success TDDemo"));
    EXPECT_EQ(TDDemoTable::metaData().tableName, "demo");
}

TEST_F(TDTableTest, ColumnsMatchByNameInAnyOrderAndUnknownOnesAreSkipped) {
    TDDemoTable::Parse(
        std::string("ID\ta\tb\tc\td\n"
                    "x\tx\tx\tx\tx\n"
                    "Extra\tMax\tId\tNote\tItemType\n"
                    "zz\t8\t4\thello\tRotate\n"));
    // Values are placed by the names on the third line: 8 stands in the second cell but lands in
    // max, while Extra and Note match no field and are passed over.
    auto row = TDDemoTable::GetData(4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->max(), 8);
    EXPECT_EQ(row->itemType(), "Rotate");
    EXPECT_EQ(row->min(), 0);  // the file has no Min column
}

TEST_F(TDTableTest, TheFieldTypeDecidesTheConversionWhateverTheTypesLineSays) {
    // The types line calls Id a string, yet it is read as an int key. In numbers a comma is a
    // group separator, so "1,000.5" gives 1000.5, and text that is no number, such as "seven" or
    // "abc", gives 0. For a flag, 2 and "True" are true and "yes" is false.
    TDDemoTable::Parse(
        std::string("ID\ta\tb\tc\nstring\tInt\tstring\tint\nId\tFlag\tWeight\tMin\n"
                    "1\t2\t1,000.5\tseven\n2\tTrue\t1.5E2\t-4\n3\tyes\tabc\t\n"));
    EXPECT_TRUE(TDDemoTable::GetData(1)->flag());
    EXPECT_FLOAT_EQ(TDDemoTable::GetData(1)->weight(), 1000.5f);
    EXPECT_EQ(TDDemoTable::GetData(1)->min(), 0);
    EXPECT_TRUE(TDDemoTable::GetData(2)->flag());
    EXPECT_FLOAT_EQ(TDDemoTable::GetData(2)->weight(), 150.0f);
    EXPECT_EQ(TDDemoTable::GetData(2)->min(), -4);
    EXPECT_FALSE(TDDemoTable::GetData(3)->flag());
    EXPECT_FLOAT_EQ(TDDemoTable::GetData(3)->weight(), 0.0f);
}

TEST_F(TDTableTest, ADuplicateKeyDropsTheLaterRowWithOneErrorLine) {
    TDDemoTable::Parse(std::string(kHeader) + "5\tfirst\t1\t1\n6\tother\t1\t1\n5\tsecond\t2\t2\n");
    EXPECT_EQ(TDDemoTable::count(), 2);
    // The list leaves the dropped row out as well, so it agrees with the keyed lookup.
    EXPECT_EQ(TDDemoTable::dataList()->size(), 2u);
    EXPECT_EQ(TDDemoTable::GetData(5)->itemType(), "first");
    // Comparing the whole list proves there was just one error line, and it ties the test to the
    // exact wording.
    EXPECT_EQ(log().Messages(engine::LogType::Error),
              (std::vector<std::string>{"Invaild,  TDDemoTable Id already exists 5"}));
}

TEST_F(TDTableTest, MissesAreLoggedAtTheTableLevelAsFinishedText) {
    TDDemoTable::Parse(std::string(kHeader));
    EXPECT_EQ(TDDemoTable::GetData(77), nullptr);
    EXPECT_EQ(log().Messages(engine::LogType::Warning),
              (std::vector<std::string>{"Can't find key 77 in TDDemo"}));

    // The log is emptied between the parts so that each comparison sees only its own miss.
    log().Clear();
    // The key contains braces to show that it is put into the message as plain text and never read
    // as a format pattern. This table was not parsed, and the lookup still returns null and logs.
    EXPECT_EQ(TDQuietTable<Velorn::MissLog::Error>::GetData("{0} {x"), nullptr);
    EXPECT_EQ(log().Messages(engine::LogType::Error),
              (std::vector<std::string>{"Can't find key {0} {x in TDQuiet"}));
    EXPECT_TRUE(log().Messages(engine::LogType::Warning).empty());

    log().Clear();
    EXPECT_EQ(TDQuietTable<Velorn::MissLog::None>::GetData("absent"), nullptr);
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(TDTableTest, ASecondParseReplacesTheRowsAndEarlierRowsStayReadable) {
    TDDemoTable::Parse(std::string(kHeader) + "1\told\t1\t2\n");
    // The row and the list are held across the second parse; whoever got them earlier may go on
    // reading the old values.
    auto kept = TDDemoTable::GetData(1);
    auto keptList = TDDemoTable::dataList();
    TDDemoTable::Parse(std::string(kHeader) + "2\tnew\t3\t4\n");
    EXPECT_EQ(TDDemoTable::GetData(1), nullptr);
    EXPECT_EQ(TDDemoTable::GetData(2)->itemType(), "new");
    EXPECT_EQ(kept->itemType(), "old");
    ASSERT_EQ(keptList->size(), 1u);
    EXPECT_EQ((*keptList)[0]->max(), 2);
}

TEST_F(TDTableTest, ABrokenRowEndsTheParseAndKeepsTheRowsBeforeIt) {
    // Row 2 ends before its Min cell, so reading it throws. Row 1 is already in the table and
    // stays, row 3 is never reached, and no success line is logged.
    EXPECT_THROW(TDDemoTable::Parse(std::string(kHeader) + "1\ta\t1\t1\n2\tb\n3\tc\t1\t1\n"),
                 engine::IndexOutOfRangeException);
    EXPECT_EQ(TDDemoTable::count(), 1);
    EXPECT_EQ(TDDemoTable::GetData(1)->itemType(), "a");
    EXPECT_FALSE(log().Contains("Parse Success"));
}

TEST_F(TDTableTest, NoBytesFailsAndLeavesTheTableEmpty) {
    TDDemoTable::Parse(std::string(kHeader) + "1\ta\t1\t1\n");
    // No bytes at all is an error and empties the table, including the row it held. An empty
    // string, by contrast, counts as a successful parse of zero rows.
    EXPECT_THROW(TDDemoTable::Parse(std::nullopt), engine::NullReferenceException);
    EXPECT_EQ(TDDemoTable::count(), 0);
}

TEST_F(TDTableTest, AnEmptyFileOrHeadersOnlyGiveAnEmptyTableAndSuccess) {
    TDDemoTable::Parse(std::string());
    EXPECT_EQ(TDDemoTable::count(), 0);
    TDDemoTable::Parse(std::string(kHeader));
    EXPECT_EQ(TDDemoTable::count(), 0);
    EXPECT_EQ(log().Count("Parse Success TDDemo"), 2u);
}

TEST_F(TDTableTest, TheReadAskedForLastStaysWhicheverFinishesLast) {
    Velorn::ITableStore* store = TDDemoTable::metaData().onParse();
    // The tickets fix the precedence here, before either parse starts.
    uint64_t early = store->ReserveRead();
    uint64_t late = store->ReserveRead();
    Velorn::TableParseResult lateResult = store->ParseFresh(std::string(kHeader) + "2\tlate\t1\t1\n", late);
    Velorn::TableParseResult earlyResult =
        store->ParseFresh(std::string(kHeader) + "1\tearly\t1\t1\n", early);
    // Nothing is live before the swap.
    EXPECT_EQ(TDDemoTable::count(), 0);
    // Both the parses and the installs run in reverse ticket order. The late rows go live first,
    // and the early result is then ignored because a newer ticket is in place.
    lateResult.Install();
    earlyResult.Install();
    EXPECT_EQ(TDDemoTable::count(), 1);
    EXPECT_TRUE(TDDemoTable::GetData(2));
}

TEST_F(TDTableTest, ParsesOnOtherThreadsNeverTouchTheLiveTable) {
    TDDemoTable::Parse(std::string(kHeader) + "1\tlive\t1\t1\n");
    Velorn::ITableStore* store = TDDemoTable::metaData().onParse();
    std::string big(kHeader);
    // The keys run from 100 to 2099, so they are free of duplicates and leave out key 1, which
    // marks the live row.
    for (int i = 0; i < 2000; ++i)
        big += std::to_string(100 + i) + "\tx\t1\t2\n";
    // Sized up front so that each thread writes its own element and the vector never reallocates
    // under them.
    std::vector<Velorn::TableParseResult> results(4);
    std::vector<uint64_t> tickets;
    // Tickets are drawn on the main thread before the threads start, which afterwards only read
    // this vector.
    for (int t = 0; t < 4; ++t)
        tickets.push_back(store->ReserveRead());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] { results[t] = store->ParseFresh(big, tickets[t]); });
    // The main thread keeps reading meanwhile.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(TDDemoTable::GetData(1)->itemType(), "live");
    // Joining first makes the results complete and visible to the main thread before they are
    // installed.
    for (auto& th : threads)
        th.join();
    for (auto& r : results)
        r.Install();
    // The four texts are identical, so 2000 rows result whichever ticket stays, and the old row
    // with key 1 is not added to them.
    EXPECT_EQ(TDDemoTable::count(), 2000);
}

}  // namespace
