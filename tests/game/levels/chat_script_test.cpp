/*
 * Checks how a chat story is read out of the levels table. `RowsOfLevel` maps a level to its story
 * and sorts that story's rows, the title row coming first. The rows after the title form the
 * script, in which `SplitAnswerID` finds the answers to a message and `NextMessage` finds the row
 * an answer jumps to. References that cannot be resolved are skipped or yield no row, and the log
 * lines are checked along with the results.
 */
#include "game/levels/chat_script.h"

#include <gmock/gmock.h>

#include "chat_level_fixture.h"

using namespace Halvane::Game;
using testing::ElementsAre;

namespace {

class ChatScriptTest : public testing_support::ChatLevelTest {
  protected:
    static std::vector<LevelRow> Table() {
        auto list = TDLevelsTable::dataList();
        return {list->begin(), list->end()};
    }
    static std::vector<int> Ids(const std::vector<LevelRow>& rows) {
        std::vector<int> ids;
        for (const LevelRow& row : rows)
            ids.push_back(row->paragraphID());
        return ids;
    }
    // Story 1 without its title row 10, as the panel holds it.
    static std::vector<LevelRow> Script() {
        // Dropping the first row needs story 1 to have at least one; each table used with this
        // helper gives it title row 10.
        std::vector<LevelRow> rows = ChatScript::RowsOfLevel(Table(), 1);
        return {rows.begin() + 1, rows.end()};
    }
    // The rows of story 1 are out of order on purpose, so a correct order in a result comes from
    // the sorting. Stories 63 and 65 have one bare row each for the level mapping.
    void SetUp() override {
        ChatLevelTest::SetUp();
        UseLevels({{"30", "1", "", "", "", "Rest", "", ""},
                   {"10", "1", "", "", "Title", "", "", ""},
                   {"20", "1", "", "", "", "Opening", "", ""},
                   {"12", "1", "", "", "", "Twelve", "", ""},
                   {"13", "1", "", "", "", "Thirteen", "", ""},
                   {"6301", "63", "", "", "", "", "", ""},
                   {"6501", "65", "", "", "", "", "", ""},
                   {"9900", "99", "", "", "", "Elsewhere", "", ""}});
    }
};

TEST_F(ChatScriptTest, OnlyTheWholeStringsZeroAndOneEndTheLevel) {
    // The comparison is with the exact text: "01" or "1 " would read as the number 1, yet the chat
    // goes on.
    for (const char* end : {"0", "1"})
        EXPECT_FALSE(ChatScript::JudgeIsContinue(end)) << end;
    for (const char* goesOn : {"00", " 1", "1 ", "01", "", "12;13", "10"})
        EXPECT_TRUE(ChatScript::JudgeIsContinue(goesOn)) << "'" << goesOn << "'";
}

TEST_F(ChatScriptTest, ALevelsRowsAreSortedByIdWithTheTitleRowFirst) {
    EXPECT_THAT(Ids(ChatScript::RowsOfLevel(Table(), 1)), ElementsAre(10, 12, 13, 20, 30));
}

TEST_F(ChatScriptTest, LevelsAboveSixtyFiveReplayTheStoryOfTheLevelModSixtyFive) {
    // 66 mod 65 is 1 and 128 mod 65 is 63. Multiples of 65 leave 0, which is no story, so 130
    // plays story 65, as level 65 itself does.
    const std::pair<int, int> cases[] = {{66, 1}, {128, 63}, {65, 65}, {130, 65}};
    for (auto [level, story] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(ChatScript::StoryOfLevel(level), story);
        std::vector<LevelRow> rows = ChatScript::RowsOfLevel(Table(), level);
        // Stops here on an empty result, since `front()` below needs a row.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front()->levelID(), story);
    }
    EXPECT_TRUE(ChatScript::RowsOfLevel(Table(), 99).empty())
        << "level 99 plays story 34, which has no rows, whatever rows carry its own number";
    EXPECT_TRUE(ChatScript::RowsOfLevel(Table(), 2).empty());
}

TEST_F(ChatScriptTest, AnAnswerListNamesItsAnswersInTheOrderWritten) {
    struct Case {
        const char* list;
        std::vector<int> answers;
        size_t emptyParts;
    };
    // Each part between separators is looked up by itself. "12;;13" has an empty middle part and
    // logs one line; an empty list counts as a single empty part and logs one too. An id without a
    // row in the script, such as 77, drops out without that line.
    const Case cases[] = {
        {"12;13", {12, 13}, 0},
        {"12\xEF\xBC\x9B"
         "13",
         {12, 13},
         0},  // the full-width separator
        {"13;12", {13, 12}, 0},
        {" 12 ; 13", {12, 13}, 0},
        {"12;;13", {12, 13}, 1},
        {"", {}, 1},
        {"10;12", {12}, 0},    // the title row is not part of the script
        {"9900;13", {13}, 0},  // nor are rows of other stories
        {"12;77", {12}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        log().Clear();
        EXPECT_EQ(Ids(ChatScript::SplitAnswerID(c.list, Script())), c.answers);
        EXPECT_EQ(log().Count("跳转ID为null:"), c.emptyParts);
    }
}

TEST_F(ChatScriptTest, AnAnswerListPartThatIsNoNumberIsAnErrorLineAndSkipped) {
    // The bad part does not end the reading: 13, written after it, is still found.
    EXPECT_THAT(Ids(ChatScript::SplitAnswerID("12;1x3;13", Script())), ElementsAre(12, 13));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "1x3"));
}

// A jump the script cannot follow leaves the chat waiting: the line says where the story breaks.
TEST_F(ChatScriptTest, AnAnswersJumpToNoRowOfItsStoryIsAnErrorLineNamingStoryRowAndJump) {
    struct Case {
        const char* jump;
        int next;  // 0: none
    };
    // In turn: a letter O instead of a zero, a number too large for a 32-bit int, an id without a
    // row, a row of story 99, and the title row, which the script leaves out. Only " 20 " leads
    // on, as blanks around a number are ignored.
    const Case cases[] = {{"2O", 0}, {"99999999999", 0}, {"77", 0}, {"9900", 0}, {"10", 0}, {" 20 ", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        UseLevels({{"10", "1", "", "", "Title", "", "", ""},
                   {"20", "1", "", "", "", "Opening", "", ""},
                   {"21", "1", "", "", "", "Answer", "", c.jump},
                   {"9900", "99", "", "", "", "Elsewhere", "", ""}});
        log().Clear();
        LevelRow next = ChatScript::NextMessage(*TDLevelsTable::GetData(21), Script());
        EXPECT_EQ(next ? next->paragraphID() : 0, c.next);
        const std::string line = "Story 1: the answer 21 jumps to \"" + std::string(c.jump) + "\"";
        // Works both ways: the line must be there when no row was found and must be absent when
        // the jump succeeded.
        EXPECT_EQ(log().Contains(engine::LogType::Error, line), c.next == 0) << line;
    }
}

TEST_F(ChatScriptTest, ALevelsCellThatIsNoWholeNumberIsAnErrorLineAndTheRowsDefault) {
    log().Clear();
    // The first id holds a letter O. A bad cell does not cost the row: all three stay, in table
    // order, with 0 in place of the unreadable number.
    UseLevels({{"1O1", "1", "", "", "", "Bad id", "", ""},
               {"102", "one", "", "", "", "Bad level", "", ""},
               {" 103 ", "1", "", "", "", "Blanks", "", ""}});
    std::vector<LevelRow> rows = Table();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->paragraphID(), 0);
    EXPECT_EQ(rows[1]->levelID(), 0);
    EXPECT_EQ(rows[2]->paragraphID(), 103);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "\"1O1\" is no whole number"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "\"one\" is no whole number"));
}

}  // namespace
