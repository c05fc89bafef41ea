/*
 * Checks the game's tables on small texts built in the tests: lookups by kind, misses, class
 * registration, the choice of language file, and how a saved or downloaded level text replaces the
 * loaded rows. Tables are reached through static functions, so each test parses the rows it needs
 * before it looks anything up. The fixtures put the header lines in front of the rows, and
 * LevelCloudTest adds a cloud folder and a hook that records the texts handed on. Its downloads
 * finish only while the test steps frames.
 */
#include <set>

#include "engine/core/random.h"
#include "engine/io/application.h"
#include "framework/resources/config/app_config.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/table_class_registry.h"
#include "game/tables/const_type.h"
#include "game/tables/game_table_classes.h"
#include "game/tables/td_guessname_table.h"
#include "game/tables/td_levels_table.h"
#include "game/tables/td_unloaded_tables.h"
#include "game/tables/td_woodgame_table.h"
#include "game/tables/td_woodshop_table.h"
#include "support/table_fixture.h"

using namespace Halvane::Game;
using testing_support::TableTest;

namespace {

class GameTablesTest : public TableTest {
  protected:
    // Puts the three header lines, with types second and field names third, before the given rows.
    // Each row needs its cells in the order id, kind, lower end, upper end.
    static std::string Woodgame(const std::vector<std::vector<std::string>>& rows) {
        std::vector<std::vector<std::string>> lines{
            {"ID", "T", "L", "H"}, {"int", "string", "int", "int"}, {"Id", "ItemType", "Min", "Max"}};
        lines.insert(lines.end(), rows.begin(), rows.end());
        return Table(lines);
    }
    // Does the same for the eight columns of a level row. Called with no rows it gives a text of
    // header lines alone, which several tests use as a file that exists but holds no level.
    static std::string Levels(const std::vector<std::vector<std::string>>& rows) {
        std::vector<std::vector<std::string>> lines{
            {"ID", "L", "I", "N", "K", "T", "P", "J"},
            {"int", "int", "string", "string", "string", "string", "string", "string"},
            {"ParagraphID", "LevelID", "Icon", "Name", "Keyword", "Talk", "Picturename", "Jumpto"}};
        lines.insert(lines.end(), rows.begin(), rows.end());
        return Table(lines);
    }
};

TEST_F(GameTablesTest, InnerRandomValueDrawsFromTheFirstRowOfTheKindWithBothEndsIncluded) {
    // Rows 1 and 3 name the same kind in different case. A draw of 100 would mean that the later
    // row had been used.
    TDWoodgameTable::Parse(
        Woodgame({{"1", "Box", "1", "5"}, {"2", "Fixed", "3", "3"}, {"3", "box", "100", "100"}}));
    // The fixed seed makes the draws repeatable, so the demand below that all five values turn up
    // cannot fail by chance now and then.
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        // Alternates two spellings, neither of which is the "Box" of the first row, so the match
        // has to ignore case.
        int v = TDWoodgameTable::GetInnerRandomValue(i % 2 ? "box" : "BOX");
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(TDWoodgameTable::GetInnerRandomValue("fixed"), 3);
    // An unknown kind gives 0 and no failure, so a caller cannot tell it from a row that really
    // draws 0.
    EXPECT_EQ(TDWoodgameTable::GetInnerRandomValue("Missing"), 0);
    // This table accepts a text without rows and drops its old ones, unlike the levels table,
    // which throws.
    TDWoodgameTable::Parse(Woodgame({}));
    EXPECT_EQ(TDWoodgameTable::GetInnerRandomValue("Box"), 0);
}

TEST_F(GameTablesTest, PriceIsTheFirstRowOfTheKind) {
    // Bomb appears twice under ids of its own, so both rows are kept and their order decides: 100,
    // not 70. Rotate reuses id 1.
    TDWoodshopTable::Parse(Table({{"ID", "P", "T"},
                                  {"int", "int", "string"},
                                  {"Id", "Price", "ItemType"},
                                  {"1", "100", "Bomb"},
                                  {"2", "70", "bomb"},
                                  {"1", "5", "Rotate"}}));
    EXPECT_EQ(TDWoodshopTable::GetPrice("BOMB"), 100);
    // The row with the repeated id was dropped before any lookup.
    EXPECT_EQ(TDWoodshopTable::GetPrice("Rotate"), 0);
}

TEST_F(GameTablesTest, TablesThatNothingLoadsMissWithAWarning) {
    EXPECT_EQ(TDGuideATable::GetData(1), nullptr);
    EXPECT_EQ(TDGuideStepSpeedTable::GetData(1), nullptr);
    EXPECT_EQ(TDLevelsEnTable::GetData(1), nullptr);
    EXPECT_EQ(TDPurchaseContentTable::GetData("x"), nullptr);
    // Compares the whole list, so each miss must warn exactly once and in the order of the calls
    // above.
    EXPECT_EQ(log().Messages(engine::LogType::Warning),
              (std::vector<std::string>{
                  "Can't find key 1 in TDGuideA", "Can't find key 1 in TDGuideStepSpeed",
                  "Can't find key 1 in TDLevelsEn", "Can't find key x in TDPurchaseContent"}));
    // The list of a table that was never parsed is there and empty, not null.
    EXPECT_TRUE(TDAchievementTable::dataList()->empty());
    EXPECT_EQ(TDGuideStepATable::metaData().tableName, "guide_step_a");
    // The variants read the columns of their family.
    TDGuideATable::Parse(Table({{"ID", "T"}, {"int", "string"}, {"Id", "Trigger"}, {"4", "OnOpen"}}));
    EXPECT_EQ(TDGuideATable::GetData(4)->trigger(), "OnOpen");
}

TEST_F(GameTablesTest, TableClassesAreFoundByTheirFullNames) {
    RegisterGameTableClasses();
    // The registry must give back the same parse hook that the table's own metadata holds. The
    // name is the dotted one with its namespace; the short name finds nothing.
    EXPECT_EQ(Velorn::TableClassRegistry::Find("Halvane.Game.TDLevelsTable"),
              TDLevelsTable::metaData().onParse());
    EXPECT_EQ(Velorn::TableClassRegistry::Find("Halvane.Game.TDWoodshopTable"),
              TDWoodshopTable::metaData().onParse());
    EXPECT_EQ(Velorn::TableClassRegistry::Find("TDLevelsTable"), nullptr);
}

TEST_F(GameTablesTest, TheLevelFileFollowsTheLanguageWhenOneIsShipped) {
    // Header lines are enough here, since only the file's name is asked for and nothing is parsed.
    WriteTable("levels_de", Levels({}));
    engine::Application::systemLanguage(engine::SystemLanguage::German);
    // Init runs again after each change of language so that the manager takes up the new one.
    Velorn::I18Mgr::S()->Init();
    EXPECT_EQ(TDLevelsTable::GetLevelMetaData().tableName, "levels_de");
    engine::Application::systemLanguage(engine::SystemLanguage::Italian);
    Velorn::I18Mgr::S()->Init();
    // No Italian level file was written, so the name falls back to the one without a suffix.
    EXPECT_EQ(TDLevelsTable::GetLevelMetaData().tableName, "levels");
    EXPECT_EQ(TDGuessnameTable::GetGuessNameMetaData().tableName, "guessname");
    // The file appears after Init and is still found by the next call, so the choice is made at
    // each call and not fixed when the language is set.
    WriteTable("guessname_it", "ID\nint\nId\n");
    EXPECT_EQ(TDGuessnameTable::GetGuessNameMetaData().tableName, "guessname_it");
}

TEST_F(GameTablesTest, AKeptLevelTextIsLaidOverThePreloadedRows) {
    TDLevelsTable::Parse(Levels({{"100", "1", "", "", "Local", "", "", ""}}));
    std::string kept =
        Levels({{"100", "1", "", "", "Kept", "", "", ""}, {"101", "1", "", "Ana", "", "Hi", "", "1"}});
    std::optional<std::string> saved;
    // With neither a saved text nor a download the call must do nothing: the row stays "Local" and
    // no notice is logged.
    TDLevelsTable::ApplyKeptLevelText(saved, std::nullopt);
    EXPECT_EQ(TDLevelsTable::GetData(100)->keyword(), "Local");
    EXPECT_FALSE(log().Contains("TQJ:"));

    saved = kept;
    TDLevelsTable::ApplyKeptLevelText(saved, std::nullopt);
    EXPECT_EQ(TDLevelsTable::GetData(100)->keyword(), "Kept");
    // The notice of a successful load is logged at error level, so it has to be looked for there.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TQJ:从存档载入了数据!"));

    // A download of this run replaces the kept text first.
    std::string fresh = Levels({{"100", "1", "", "", "Fresh", "", "", ""}});
    // saved is changed by the call: it takes over the downloaded text, which is then also the one
    // that is laid over the rows.
    TDLevelsTable::ApplyKeptLevelText(saved, fresh);
    EXPECT_EQ(saved, fresh);
    EXPECT_EQ(TDLevelsTable::GetData(100)->keyword(), "Fresh");
}

TEST_F(GameTablesTest, ALevelTextThatDoesNotReadChangesNeitherTheRowsNorTheKeptText) {
    std::string kept = Levels({{"100", "1", "", "", "Kept", "", "", ""}});
    std::string broken = "a levels text without its names line\n";
    TDLevelsTable::Parse(Levels({{"100", "1", "", "", "Local", "", "", ""}}));
    std::optional<std::string> saved = kept;
    // The unreadable download is reported and dropped, but the call still goes on to the saved
    // text. That is why the row reads "Kept" and not "Local".
    TDLevelsTable::ApplyKeptLevelText(saved, broken);
    EXPECT_EQ(saved, kept);
    EXPECT_EQ(TDLevelsTable::GetData(100)->keyword(), "Kept");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Levels text does not read"));

    // Now the saved text itself cannot be read. It is left as it is, and the rows from the call
    // before remain.
    saved = broken;
    TDLevelsTable::ApplyKeptLevelText(saved, std::nullopt);
    EXPECT_EQ(saved, broken);
    EXPECT_EQ(TDLevelsTable::GetData(100)->keyword(), "Kept");
}

// A text of the header lines alone would leave the game without a single level.
TEST_F(GameTablesTest, ALevelTextWithoutRowsChangesNeitherTheRowsNorTheKeptText) {
    std::string kept = Levels({{"100", "1", "", "", "Kept", "", "", ""}});
    TDLevelsTable::Parse(Levels({{"100", "1", "", "", "Local", "", "", ""}}));
    std::optional<std::string> saved = kept;
    TDLevelsTable::ApplyKeptLevelText(saved, Levels({}));
    EXPECT_EQ(saved, kept);
    EXPECT_EQ(TDLevelsTable::GetData(100)->keyword(), "Kept");
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Levels text does not read, the levels stay as they were: "
                               "the table file holds no rows"));
    // Called directly, Parse throws on such a text, while ApplyKeptLevelText above logs the
    // failure and returns.
    EXPECT_THROW(TDLevelsTable::Parse(Levels({})), Velorn::TableWithoutRowsException);
}

TEST_F(GameTablesTest, ConstTypeNamesTheNineteenKeys) {
    // The value passed in only selects the enum type.
    EXPECT_EQ(EnumMembers(ConstType{}).size(), 19u);
    EXPECT_EQ(EnumName(ConstType::SOUND_BUTTONCLICK), "SOUND_BUTTONCLICK");
    // Pins the number as well as the name, so a key put in ahead of this one that shifts the
    // numbering shows up here.
    EXPECT_EQ(static_cast<int>(ConstType::SOUND_DEFAULT_BUTTON), 18);
}

}  // namespace

namespace {

// Sets up level downloads from a local cloud folder and records each text the table hands on.
class LevelCloudTest : public GameTablesTest {
  protected:
    void SetUp() override {
        GameTablesTest::SetUp();
        UseCloudFolder();
        Velorn::AppConfig::S()->m_IsCloudLevel = true;
        // The hook is static and captures this fixture, so TearDown has to clear it; otherwise a
        // later call would reach a destroyed object.
        TDLevelsTable::setCloudLevelData = [this](const std::string& text) { handed.push_back(text); };
    }
    void TearDown() override {
        TDLevelsTable::setCloudLevelData = nullptr;
        GameTablesTest::TearDown();
    }
    void Language(engine::SystemLanguage language) {
        engine::Application::systemLanguage(language);
        Velorn::I18Mgr::S()->Init();
    }
    std::vector<std::string> handed;
};

TEST_F(LevelCloudTest, ACloudCopyOfTheLanguagesLevelsReplacesTheRowsAndGoesToTheGameManager) {
    WriteTable("levels_de", Levels({{"100", "1", "", "", "Lokal", "", "", ""}}));
    std::string cloud = Levels({{"100", "1", "", "", "Wolke", "", "", ""}});
    WriteCloud("levels_de.txt", cloud);
    Language(engine::SystemLanguage::German);
    // Returns the name of the local file at once, and the cloud copy arrives later. The test
    // therefore steps until the hook has been called.
    Velorn::TDTableMetaData meta = TDLevelsTable::GetLevelMetaData();
    EXPECT_EQ(meta.tableName, "levels_de");
    ASSERT_TRUE(StepUntil([&] { return !handed.empty(); }));
    // Exactly one text, and unchanged from the file in the cloud folder.
    EXPECT_EQ(handed, (std::vector<std::string>{cloud}));
    // The local file was written but never parsed in this test, so the row can only come from the
    // cloud copy.
    EXPECT_EQ(TDLevelsTable::GetData(100)->keyword(), "Wolke");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TQJ:从云配载入了数据!"));
}

TEST_F(LevelCloudTest, WithoutALanguageLevelFileNothingIsDownloaded) {
    // A default copy does lie in the cloud folder, so a missing file cannot be the reason that
    // nothing arrives.
    WriteCloud("levels.txt", Levels({}));
    Language(engine::SystemLanguage::Italian);
    EXPECT_EQ(TDLevelsTable::GetLevelMetaData().tableName, "levels");
    // Gives a download that was wrongly started some frames in which to show itself.
    StepFrames(10);
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(log().Contains("CloudMgr"));
}

TEST_F(LevelCloudTest, ABrokenCopyIsNotHandedOnAndTheDefaultCopyIsAskedOnce) {
    // The local file must exist, since without one for the language no download is tried.
    WriteTable("levels_de", Levels({}));
    // The row has two of its eight cells, which makes the copy unreadable.
    WriteCloud("levels_de.txt", Levels({{"100", "1"}}));
    std::string fallback = Levels({{"200", "2", "", "", "Default", "", "", ""}});
    WriteCloud("levels.txt", fallback);
    Language(engine::SystemLanguage::German);
    TDLevelsTable::GetLevelMetaData();
    ASSERT_TRUE(StepUntil([&] { return !handed.empty(); }));
    // Only the fallback text is in the list, so the broken copy never reached the hook.
    EXPECT_EQ(handed, (std::vector<std::string>{fallback}));
    EXPECT_TRUE(TDLevelsTable::GetData(200));
}

}  // namespace
