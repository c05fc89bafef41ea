/*
 * Tests the story checker on a small playable story and on broken variants of it, then applies it
 * to the level files in the assets folder. All rows pass through the levels table, so they are
 * read as the game reads them; the table is shared, and each reading replaces the rows before it.
 * The checker's own tests matter for the rest, because an empty fault list for a shipped story
 * means something only if each fault is known to be found. A last test compares every translation
 * with the default file, row by row.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "chat_story_check.h"
#include "framework/tables/table_read_thread_work.h"
#include "game/shell/record/player_info_data.h"
#include "game/tables/td_levels_table.h"
#include "support/table_fixture.h"

using namespace Halvane::Game;
using namespace testing_support;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Column positions of a level row in the fixtures below.
enum Column { kId, kLevel, kIcon, kName, kKeyword, kTalk, kPicture, kJumpto };

// Builds stories as plain cells, so that a test can spoil a single cell before the rows are
// parsed.
class ChatStoryCheckTest : public TableTest {
  protected:
    using Rows = std::vector<std::vector<std::string>>;

    // A story of every shape the chat reads: an answer list with the full-width separator and a
    // blank, an answer that loses at once, and a message that wins at once.
    static Rows PlayableStory() {
        // Row 101 offers 102 and 103. Answer 102 leads to message 104, which wins, and 103 loses,
        // so each row is reached and both endings occur.
        return {{"100", "1", "head_player", "", "Title", "", "", ""},
                {"101", "1", "head_ann", "Ann", "", "Hello?", "", "102\xEF\xBC\x9B 103"},
                {"102", "1", "", "", "", "Yes", "", "104"},
                {"103", "1", "", "", "", "No", "", "0"},
                {"104", "1", "", "", "", "Great!", "pic_great", "1"}};
    }
    // Changes the cell in place. If no row has the id, the assertion fails the test but leaves
    // only this function, and the caller runs on with the rows unchanged.
    static void Set(Rows& rows, const std::string& id, Column column, const std::string& value) {
        auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r[kId] == id; });
        ASSERT_NE(row, rows.end()) << id;
        (*row)[column] = value;
    }
    // Parses the rows into the shared levels table and returns a list of its own, since the next
    // reading replaces what the table holds.
    static std::vector<LevelRow> Read(const Rows& rows) {
        // The levels table refuses a file without rows; no rows read as none.
        if (rows.empty()) return {};
        Rows lines{{"ID", "L", "I", "N", "K", "T", "P", "J"},
                   {"int", "int", "string", "string", "string", "string", "string", "string"},
                   {"ParagraphID", "LevelID", "Icon", "Name", "Keyword", "Talk", "Picturename", "Jumpto"}};
        lines.insert(lines.end(), rows.begin(), rows.end());
        TDLevelsTable::Parse(Table(lines));
        auto list = TDLevelsTable::dataList();
        return {list->begin(), list->end()};
    }
    // Only rows of level 1 go to the checker, so a row given another level is in the table but not
    // in the story.
    static std::vector<std::string> FaultsOfStoryOne(const Rows& rows) {
        return StoryFaults(ChatScript::RowsOfLevel(Read(rows), 1));
    }
};

TEST_F(ChatStoryCheckTest, AStoryOfEveryShapeTheChatReadsIsPlayable) {
    EXPECT_THAT(FaultsOfStoryOne(PlayableStory()), IsEmpty());
    Rows rows = PlayableStory();
    // The plain separator and blanks around an id must be read as well as the full-width form.
    Set(rows, "101", kJumpto, " 102 ;103");
    EXPECT_THAT(FaultsOfStoryOne(rows), IsEmpty());
}

TEST_F(ChatStoryCheckTest, FindsEachFaultThatMakesAStoryUnplayable) {
    // One way to spoil the playable story: a label for the trace, the change itself, and a part of
    // the fault line that must come out.
    struct Case {
        const char* what;
        std::function<void(Rows&)> change;
        const char* fault;
    };
    // The jump "1O4" has a letter O in the middle. The jump " 1" is not the exact "1" that wins,
    // so it is read as a list naming row 1, which does not exist.
    const Case cases[] = {
        {"an answer jumps to no row", [](Rows& r) { Set(r, "102", kJumpto, "999"); },
         "row 102: jumps to 999, which names no row of this story"},
        {"an answer list names the title row", [](Rows& r) { Set(r, "101", kJumpto, "100;102;103"); },
         "row 101: jumps to 100, which names no row of this story"},
        {"an answer list names a row of another story",
         [](Rows& r) {
             // The row exists in the table but belongs to story 2, so a jump to it must be refused
             // although the id is real.
             r.push_back({"200", "2", "", "", "", "Elsewhere", "", "1"});
             Set(r, "101", kJumpto, "102;103;200");
         },
         "row 101: jumps to 200, which names no row of this story"},
        {"an answer list with an empty part", [](Rows& r) { Set(r, "101", kJumpto, "102;;103"); },
         "row 101: the answer list \"102;;103\" has an empty part"},
        {"a jump that is no number", [](Rows& r) { Set(r, "102", kJumpto, "1O4"); },
         "row 102: the jump \"1O4\" is neither \"0\", \"1\" nor a row id"},
        {"a win with a blank is read as row 1", [](Rows& r) { Set(r, "104", kJumpto, " 1"); },
         "row 104: jumps to 1, which names no row of this story"},
        {"a message with a single answer", [](Rows& r) { Set(r, "101", kJumpto, "102"); },
         "row 101: offers 1 answers (\"102\"), not two or three"},
        {"an answer offered twice", [](Rows& r) { Set(r, "101", kJumpto, "102;103;102"); },
         "row 101: offers answer 102 twice"},
        {"an answer that leads to another answer", [](Rows& r) { Set(r, "102", kJumpto, "103"); },
         "row 103: is used both as answer and as message"},
        {"a row nobody reaches",
         [](Rows& r) {
             // The new row has a text and an ending of its own, so being unreachable is all that
             // is wrong with it.
             r.push_back({"109", "1", "", "", "", "Forgotten", "", "1"});
         },
         "row 109: no path of the chat reaches it"},
        {"a loop without a way out",
         [](Rows& r) {
             // Answer 105 leads to message 106, and both answers of 106 lead back to it. Rows 105
             // to 108 thus have no way out, while 101 can still end through 103. The checker has
             // to find this by following the jumps, as no single row is wrong.
             Set(r, "101", kJumpto, "102;103;105");
             r.push_back({"105", "1", "", "", "", "Tell me again", "", "106"});
             r.push_back({"106", "1", "", "", "", "Again?", "", "107;108"});
             r.push_back({"107", "1", "", "", "", "Once more", "", "106"});
             r.push_back({"108", "1", "", "", "", "And again", "", "106"});
         },
         "row 106: from here the chat can never end"},
        {"no way to lose", [](Rows& r) { Set(r, "103", kJumpto, "104"); },
         "no path loses the story (no \"0\" can be reached)"},
        {"no way to win", [](Rows& r) { Set(r, "104", kJumpto, "0"); },
         "no path wins the story (no \"1\" can be reached)"},
        {"an answer without text", [](Rows& r) { Set(r, "103", kTalk, ""); },
         "row 103: the answer has no text"},
        {"a title row without title", [](Rows& r) { Set(r, "100", kKeyword, ""); },
         "row 100: the title row has no title"},
        {"an opening without partner name", [](Rows& r) { Set(r, "101", kName, ""); },
         "row 101: the opening message has no partner name"},
        {"a story of only its title row", [](Rows& r) { r.resize(1); },
         "the story has no opening message after its title row"},
        {"a story without rows", [](Rows& r) { r.clear(); }, "the story has no rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh story, so the changes do not add up.
        Rows rows = PlayableStory();
        c.change(rows);
        // One change often causes several faults, so it is enough that the expected one is among
        // them. When 102 jumps to 999, row 104 is also no longer reached and the story cannot be
        // won.
        EXPECT_THAT(FaultsOfStoryOne(rows), testing::Contains(HasSubstr(c.fault)));
    }
}

// Works on the real files in the assets folder, so a content change alone can make these tests
// fail.
class ShippedStoriesTest : public TableTest {
  protected:
    // The level file of every shipped language: "levels" (the default file) and "levels_<prefix>".
    static std::vector<std::string> ShippedLevelFiles() {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(WENDRIX_ASSETS_DIR) + "/config")) {
            const std::string stem = entry.path().stem().string();
            // rfind with position 0 can only match at the start, which makes it a test for the
            // prefix: "levels_fr" passes and "guessname" does not.
            if (entry.path().extension() == ".txt" && (stem == "levels" || stem.rfind("levels_", 0) == 0))
                names.push_back(stem);
        }
        // The order in which a directory is listed is not specified; sorting gives the same order
        // on each run.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The rows of a shipped level file, read by the level table as the preload reads it.
    std::vector<LevelRow> ReadLevelFile(const std::string& name) {
        // Emptied first, so that the checks below speak of this file alone and not of one read
        // earlier.
        log().Clear();
        // The same parse hook is used for each file, whatever its language, and the read is
        // synchronous, so the rows are there on return.
        Velorn::TableReadThreadWork::ReadSync(TDLevelsTable::metaData().onParse(), name);
        EXPECT_THAT(log().Messages(engine::LogType::Error), IsEmpty());
        EXPECT_THAT(log().Messages(engine::LogType::Warning), IsEmpty());
        auto list = TDLevelsTable::dataList();
        return {list->begin(), list->end()};
    }
};

// Every story a level of the player record can play, in every language file; and no row in a
// story that no level plays.
TEST_F(ShippedStoriesTest, EveryShippedLevelIsAPlayableScriptWithWinsAndLosses) {
    const std::vector<std::string> files = ShippedLevelFiles();
    // Guards against a wrong or empty folder, where the loop below would have nothing to check and
    // the test would pass.
    EXPECT_THAT(files, testing::IsSupersetOf({"levels", "levels_fr"}));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::vector<LevelRow> table = ReadLevelFile(file);
        std::set<int> played;
        for (int level = 1; level <= PlayerInfoData::kMaxLevel; ++level) {
            const std::vector<LevelRow> rows = ChatScript::RowsOfLevel(table, level);
            // Several levels may play the same story, which the level id of its first row
            // identifies; a repeat is skipped. Empty rows are not skipped: they go on to
            // StoryFaults, which reports a story without rows.
            if (!rows.empty() && !played.insert(rows.front()->levelID()).second) continue;
            SCOPED_TRACE("level " + std::to_string(level));
            EXPECT_THAT(StoryFaults(rows), IsEmpty());
        }
        // Insertion happens once per story, so the size is the number of different stories that
        // the levels play.
        EXPECT_EQ(played.size(), static_cast<size_t>(ChatScript::kStoryCount));
        // The other direction: a story in the file that no level leads to would otherwise go
        // unnoticed.
        for (const LevelRow& row : table)
            EXPECT_TRUE(played.count(row->levelID())) << "row " << row->paragraphID() << " belongs to story "
                                                      << row->levelID() << ", which no level plays";
    }
}

// A translation keeps the default file's stories row for row (ids, jumps, heads and pictures) and
// translates every text the default file has.
TEST_F(ShippedStoriesTest, EveryTranslationKeepsTheStructureOfTheDefaultFile) {
    // Keyed by row id, so that rows are matched by id and not by their position in the file. The
    // rows are kept while the other files are read into the same table.
    std::map<int, LevelRow> original;
    for (const LevelRow& row : ReadLevelFile("levels"))
        original[row->paragraphID()] = row;
    for (const std::string& file : ShippedLevelFiles()) {
        if (file == "levels") continue;
        SCOPED_TRACE(file);
        std::set<int> translated;
        for (const LevelRow& row : ReadLevelFile(file)) {
            const int id = row->paragraphID();
            // Collected for the check after the loop, which looks for rows that the translation
            // lacks.
            translated.insert(id);
            auto it = original.find(id);
            if (it == original.end()) {
                ADD_FAILURE() << "row " << id << " is not in the default file";
                // There is nothing to compare with, and using the iterator would read past the end
                // of the map.
                continue;
            }
            const TDLevels& from = *it->second;
            SCOPED_TRACE("row " + std::to_string(id));
            EXPECT_EQ(row->levelID(), from.levelID());
            EXPECT_EQ(row->jumpto(), from.jumpto());
            EXPECT_EQ(row->icon(), from.icon());
            EXPECT_EQ(row->picturename(), from.picturename());
            // A name may differ between languages, so only its presence is compared. For title and
            // text the presence must match too, and the wording is checked below.
            EXPECT_EQ(row->name().empty(), from.name().empty());
            EXPECT_EQ(row->keyword().empty(), from.keyword().empty());
            EXPECT_EQ(row->talk().empty(), from.talk().empty());
            // An empty original passes, as there is nothing to translate. Otherwise the two must
            // differ, so a title that happens to be the same word in both languages is reported as
            // well.
            EXPECT_TRUE(from.keyword().empty() || row->keyword() != from.keyword()) << "untranslated title";
            EXPECT_TRUE(from.talk().empty() || row->talk() != from.talk()) << "untranslated text";
        }
        // The loop above sees only rows that the translation has, so missing ones need this pass
        // over the default file.
        for (const auto& [id, row] : original)
            EXPECT_TRUE(translated.count(id)) << "row " << id << " of the default file is missing";
    }
}

}  // namespace
