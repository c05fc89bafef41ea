/*
 * Checks how the language is chosen and how the texts for it are parsed, looked up and formatted.
 * I18Mgr takes a stored choice first and the device language otherwise, and derives a short prefix
 * from it; TDLanguageTable uses that prefix to pick a file name and falls back to the plain one.
 * Init has to run after the device language or the stored value changes, because that is when they
 * are read. The table tests mostly skip files and hand text straight to Parse.
 */
#include "engine/core/exceptions.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/td_language_table.h"
#include "support/table_fixture.h"

using namespace Velorn;
using engine::SystemLanguage;
using testing_support::TableTest;

namespace {

class I18MgrTest : public TableTest {
  protected:
    int changes = 0;
    // Registered after Init in the test that uses it, so the counter covers what SwitchLanguage
    // sends.
    void CountChanges() {
        EventSystem::S()->Register(EngineEventID::OnLanguageChange,
                                   OnEvent([this](int, const engine::ObjectArray&) { ++changes; }));
    }
};

TEST_F(I18MgrTest, TheDeviceLanguageChoosesTheLanguageAndItsPrefix) {
    struct Case {
        // The prefix is not always the usual two-letter code: Finnish is fu and traditional
        // Chinese is tw. A device that reports Unknown falls back to English, while Afrikaans
        // keeps its own language and prefix.
        SystemLanguage device;
        SystemLanguage language;
        const char* prefix;
    } cases[] = {
        {SystemLanguage::English, SystemLanguage::English, "en"},
        {SystemLanguage::Finnish, SystemLanguage::Finnish, "fu"},
        {SystemLanguage::ChineseTraditional, SystemLanguage::ChineseTraditional, "tw"},
        {SystemLanguage::ChineseSimplified, SystemLanguage::ChineseSimplified, "zh"},
        {SystemLanguage::Norwegian, SystemLanguage::Norwegian, "nn"},
        {SystemLanguage::Unknown, SystemLanguage::English, "en"},
        {SystemLanguage::Afrikaans, SystemLanguage::Afrikaans, "af"},
        {SystemLanguage::Vietnamese, SystemLanguage::Vietnamese, "vi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::SystemLanguageName(c.device));
        engine::Application::systemLanguage(c.device);
        I18Mgr::S()->Init();
        EXPECT_EQ(I18Mgr::S()->language(), c.language);
        EXPECT_EQ(I18Mgr::S()->langugePrefix(), c.prefix);
    }
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Init[I18Mgr]"));
}

TEST(I18MgrCodes, EveryLanguageHasACodeAndPrefixesCutAtTheUnderscore) {
    // Codes cover the values 0 to 42 without a gap; the neighbours on both sides, -1 and 43, give
    // an empty code.
    for (int v = 0; v <= 42; ++v)
        EXPECT_FALSE(I18Mgr::LanguageCode(v).empty()) << v;
    EXPECT_TRUE(I18Mgr::LanguageCode(43).empty());
    EXPECT_TRUE(I18Mgr::LanguageCode(-1).empty());
    EXPECT_EQ(I18Mgr::LanguageCode(13), "fu");
    EXPECT_EQ(I18Mgr::LanguageCode(41), "tw_Hant");
    EXPECT_EQ(I18Mgr::PrefixOfCode("tw_Hant"), "tw");
    // An underscore at the very start does not cut, as that would leave an empty prefix. Codes are
    // also lowered, so EN becomes en.
    EXPECT_EQ(I18Mgr::PrefixOfCode("_x"), "_x");
    EXPECT_EQ(I18Mgr::PrefixOfCode("EN"), "en");
}

TEST_F(I18MgrTest, AStoredChoiceWinsOverTheDevice) {
    engine::Application::systemLanguage(SystemLanguage::German);
    // 14 is the numeric value of French, and it beats the German device set above.
    engine::PlayerPrefs::SetInt(I18Mgr::LAN_KEY, 14);
    I18Mgr::S()->Init();
    EXPECT_EQ(I18Mgr::S()->language(), SystemLanguage::French);
    EXPECT_EQ(I18Mgr::S()->langugePrefix(), "fr");
}

TEST_F(I18MgrTest, AStoredValueOutsideTheTableKeepsThePrefix) {
    engine::Application::systemLanguage(SystemLanguage::German);
    // This first Init sets the prefix to de. The second one accepts 77 as the language but finds
    // no code for it, so the earlier prefix stays.
    I18Mgr::S()->Init();
    engine::PlayerPrefs::SetInt(I18Mgr::LAN_KEY, 77);
    I18Mgr::S()->Init();
    EXPECT_EQ(static_cast<int>(I18Mgr::S()->language()), 77);
    EXPECT_EQ(I18Mgr::S()->langugePrefix(), "de");
}

TEST_F(I18MgrTest, SwitchingStoresTheChoiceAndSendsOneEvent) {
    engine::Application::systemLanguage(SystemLanguage::English);
    I18Mgr::S()->Init();
    CountChanges();
    // Switching to the language already in use does nothing: no event is sent and no choice is
    // stored, so the device language can still decide at a later Init.
    I18Mgr::S()->SwitchLanguage(SystemLanguage::English);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(I18Mgr::LAN_KEY));
    I18Mgr::S()->SwitchLanguage(SystemLanguage::French);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(I18Mgr::LAN_KEY), 14);
    EXPECT_EQ(I18Mgr::S()->langugePrefix(), "fr");
}

class LanguageTableTest : public TableTest {
  protected:
    static std::string Lang(const std::vector<std::vector<std::string>>& rows) {
        std::vector<std::vector<std::string>> lines{{"ID", "Text"}, {"string", "string"}, {"Id", "Value"}};
        lines.insert(lines.end(), rows.begin(), rows.end());
        return Table(lines);
    }
};

TEST_F(LanguageTableTest, RowsAreReadByPositionWithEscapedLineBreaks) {
    // In the parsed text these are backslash sequences, not control characters. A backslash
    // followed by n becomes a line break and \t is left alone. There is no escape for the
    // backslash itself, so of two backslashes before an n the first stays and the second joins the
    // n as a break.
    TDLanguageTable::Parse(Lang({{"greet", "Hello\\nthere \\t\\\\n"}, {"plain", "x"}}));
    EXPECT_EQ(TDLanguageTable::Get("greet"), "Hello\nthere \\t\\\n");
    EXPECT_EQ(TDLanguageTable::count(), 2);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Parse Success TDLanguage"));
}

TEST_F(LanguageTableTest, ColumnNamesDoNotMatterAndExtraColumnsAreSkipped) {
    TDLanguageTable::Parse(Table({{"ID", "A", "B"},
                                  {"s", "s", "s"},
                                  {"Key", "Text", "Note"},
                                  {"k1", "v1", "n1"},
                                  {"k2", "v2", "n2"}}));
    EXPECT_EQ(TDLanguageTable::count(), 2);
    EXPECT_EQ(TDLanguageTable::Get("k2"), "v2");
}

TEST_F(LanguageTableTest, TheTextIsTheSecondFieldWhateverTheColumnsAreNamed) {
    // Duplicate, empty and surplus column names; none of them may change which field is taken as
    // the text.
    const std::vector<std::vector<std::string>> namesLines = {
        {"Key", "Key"}, {"", ""}, {"Key", "Key", "Key"}};
    for (const auto& names : namesLines) {
        SCOPED_TRACE(testing::PrintToString(names));
        std::vector<std::string> first(names.size(), "x"), types(names.size(), "string");
        std::vector<std::string> row{"greet", "Hello"};
        // Adds a third field when there are three columns and changes nothing when there are two.
        row.resize(names.size(), "note");
        TDLanguageTable::Parse(Table({first, types, names, row}));
        EXPECT_EQ(TDLanguageTable::Get("greet"), "Hello");
    }
}

TEST_F(LanguageTableTest, ATextWithoutTheHeaderOfATableFails) {
    struct Case {
        const char* name;
        std::string text;
        bool nullReference;
    };
    const std::vector<Case> cases = {
        {"an error page of one line", "<html>\n", true},
        {"two lines", "ID\tText\nstring\tstring\n", true},
        {"a names line shorter than line 0", "ID\tText\nstring\tstring\nId\nk\tv\n", false},
        {"a types line shorter than line 0", "ID\tText\nstring\nId\tValue\nk\tv\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.nullReference)
            EXPECT_THROW(TDLanguageTable::Parse(c.text), engine::NullReferenceException);
        else
            EXPECT_THROW(TDLanguageTable::Parse(c.text), engine::IndexOutOfRangeException);
        EXPECT_EQ(TDLanguageTable::count(), 0);
    }
}

TEST_F(LanguageTableTest, ASingleColumnFileGivesEmptyTexts) {
    TDLanguageTable::Parse(Table({{"ID"}, {"string"}, {"Id"}, {"k1"}, {"k2"}}));
    // Starts with a value of its own so that the check proves TryGet overwrote it with the empty
    // text.
    std::string value = "unset";
    EXPECT_TRUE(TDLanguageTable::TryGet("k1", value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(TDLanguageTable::Get("k2"), "");
}

TEST_F(LanguageTableTest, AShortRowEndsTheReadAndKeepsTheRowsBefore) {
    EXPECT_THROW(TDLanguageTable::Parse(Lang({{"a", "1"}, {"b"}, {"c", "3"}})),
                 engine::IndexOutOfRangeException);
    EXPECT_EQ(TDLanguageTable::count(), 1);
    EXPECT_EQ(TDLanguageTable::Get("a"), "1");
}

TEST_F(LanguageTableTest, NoFileLeavesTheTableEmptyWithoutAWord) {
    TDLanguageTable::Parse(Lang({{"a", "1"}}));
    log().Clear();
    // A missing text still clears the table, so the row parsed before is gone, and nothing is
    // logged.
    TDLanguageTable::Parse(std::nullopt);
    EXPECT_EQ(TDLanguageTable::count(), 0);
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(LanguageTableTest, ARepeatedKeyKeepsTheFirstText) {
    TDLanguageTable::Parse(Lang({{"a", "first"}, {"a", "second"}}));
    EXPECT_EQ(TDLanguageTable::Get("a"), "first");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Invaild,  TDLanguageTable Id already exists a"));
}

TEST_F(LanguageTableTest, GetAnswersEmptyForInvalidKeysAndTheKeyForMissingOnes) {
    TDLanguageTable::Parse(Lang({{"a", "1"}}));
    log().Clear();
    // These spellings count as no key at all, so they give an empty text and no warning.
    for (const char* key : {"", "-1", "null", "Null", "NULL"})
        EXPECT_EQ(TDLanguageTable::Get(key), "") << key;
    EXPECT_TRUE(log().lines().empty());
    // An unknown key comes back unchanged, braces included, so the gap is visible on screen and in
    // the log.
    EXPECT_EQ(TDLanguageTable::Get("Missing {0}"), "Missing {0}");
    EXPECT_EQ(log().Messages(engine::LogType::Warning),
              (std::vector<std::string>{"Can't find key Missing {0} in TDLanguage"}));
    std::string value;
    EXPECT_FALSE(TDLanguageTable::TryGet("Missing", value));
}

TEST_F(LanguageTableTest, TableTextIsAPatternForTheCompositeFormatterOnly) {
    TDLanguageTable::Parse(Lang(
        {{"owned", "Owned: {0}"}, {"two", "{0} of {1}"}, {"broken", "50% {oops"}, {"printf", "%s%n%d"}}));
    EXPECT_EQ(TDLanguageTable::GetFormat("owned", 3), "Owned: 3");
    // GetFormatObjects takes its arguments as a list instead of one by one.
    EXPECT_EQ(TDLanguageTable::GetFormatObjects("owned", {std::string("x")}), "Owned: x");
    // Too few arguments and malformed patterns are left as they stand, never failing.
    EXPECT_EQ(TDLanguageTable::GetFormat("two", 1), "1 of {1}");
    EXPECT_EQ(TDLanguageTable::GetFormat("broken", 1), "50% {oops");
    // Percent sequences have no meaning here and pass through as plain text.
    EXPECT_EQ(TDLanguageTable::GetFormat("printf", 1), "%s%n%d");
    EXPECT_EQ(TDLanguageTable::GetFormat("absent", 1), "absent");
}

TEST_F(LanguageTableTest, TheLanguageFileIsChosenByThePrefixWhenItExists) {
    WriteTable("language_de", Lang({{"a", "Hallo"}}));
    engine::Application::systemLanguage(SystemLanguage::German);
    I18Mgr::S()->Init();
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName, "language_de");
    engine::Application::systemLanguage(SystemLanguage::Italian);
    I18Mgr::S()->Init();
    // No file was written for Italian, so the name falls back to the one without a prefix; the
    // parse callback is the same either way.
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName, "language");
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().onParse(), TDLanguageTable::metaData().onParse());
    EXPECT_EQ(TDLanguageTable::FormatTableName("language", "en"), "language_en");
}

}  // namespace
