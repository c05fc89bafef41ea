/*
 * Checks the key lookups, typed queries and cached results of several configuration tables,
 * feeding them rows built in memory and reading the captured log. A recurring theme is what
 * outlives a new Parse: the const array stays until InitArrays runs again, the application lists
 * stay until Reset, and the purchase key JSON stays as first built. Row lookups by key, in
 * contrast, follow the latest Parse. The tables are reached through static calls, so a test parses
 * its own text before it asks for rows.
 */
#include "engine/io/application.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/td_ad_config_table.h"
#include "framework/tables/td_app_config_table.h"
#include "framework/tables/td_const_table.h"
#include "framework/tables/dormant/td_exchange_rate_table.h"
#include "framework/tables/td_guide_step_table.h"
#include "framework/tables/td_guide_table.h"
#include "framework/tables/td_purchase_table.h"
#include "framework/tables/td_remote_config_table.h"
#include "framework/tables/td_social_adapter_table.h"
#include "support/table_fixture.h"

using namespace Velorn;
using testing_support::TableTest;

namespace {

class FrameworkTablesTest : public TableTest {};

// Puts the three header lines that a table text starts with in front of the given key and value
// rows.
std::string KeyValueTable(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::vector<std::string>> lines{{"ID", "Value"}, {"string", "string"}, {"Id", "Value"}};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return TableTest::Table(lines);
}

TEST_F(FrameworkTablesTest, EachTableLogsAMissAtItsOwnLevel) {
    struct Case {
        const char* table;
        std::function<void()> lookup;
        engine::LogType type;  // Log means: nothing at all
        const char* text;
    } cases[] = {
        {"guide", [] { TDGuideTable::GetData(4); }, engine::LogType::Error, "Can't find key 4 in TDGuide"},
        {"guide_step", [] { TDGuideStepTable::GetData(4); }, engine::LogType::Error,
         "Can't find key 4 in TDGuideStep"},
        {"const", [] { TDConstTable::GetData(std::string("X")); }, engine::LogType::Error,
         "Can't find key X in TDConst"},
        {"social_adapter", [] { TDSocialAdapterTable::GetData("X"); }, engine::LogType::Log, ""},
        {"ad_config", [] { TDAdConfigTable::GetData("X"); }, engine::LogType::Warning,
         "Can't find key X in TDAdConfig"},
        {"app_config", [] { TDAppConfigTable::GetData("X"); }, engine::LogType::Warning,
         "Can't find key X in TDAppConfig"},
        {"remote_config", [] { TDRemoteConfigTable::GetData("X"); }, engine::LogType::Warning,
         "Can't find key X in TDRemoteConfig"},
        {"purchase", [] { TDPurchaseTable::GetData("X"); }, engine::LogType::Warning,
         "Can't find key X in TDPurchase"},
        {"ExchangeRate", [] { TDExchangeRateTable::GetData("X"); }, engine::LogType::Warning,
         "Can't find key X in TDExchangeRate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Clearing before the lookup keeps lines of an earlier case out of the count checked
        // below.
        log().Clear();
        c.lookup();
        if (c.type == engine::LogType::Log) {
            EXPECT_TRUE(log().lines().empty());
        } else {
            // ASSERT rather than EXPECT, because the next lines read the first entry and must not
            // run on an empty log.
            ASSERT_EQ(log().lines().size(), 1u);
            EXPECT_EQ(log().lines()[0].type, c.type);
            EXPECT_EQ(log().lines()[0].message, c.text);
        }
    }
}

// No member has the value 2, which leaves a hole in the array built from this enumeration.
enum class Consts { FIRST = 0, SECOND = 1, GAP_AFTER = 3 };
// Pairs the values with the names found in the Key column. The array is static because the
// returned span does not own its elements and would otherwise point at a dead local.
std::span<const EnumMember> EnumMembers(Consts) {
    static constexpr EnumMember members[] = {{0, "FIRST"}, {1, "SECOND"}, {3, "GAP_AFTER"}};
    return members;
}

TEST_F(FrameworkTablesTest, ConstTableIsKeyedByKeyAndLaidOutByTheEnumeration) {
    // The Id column (1, 2, 3) differs from the enumeration values (0, 1, 3) on purpose: a row
    // finds its slot through its Key, not its Id. The fourth row repeats SECOND, so it is logged
    // and dropped, and three rows remain.
    TDConstTable::Parse(Table({{"ID", "K", "V"},
                               {"int", "string", "string"},
                               {"Id", "Key", "Value"},
                               {"1", "FIRST", "Music_Theme"},
                               {"2", "SECOND", "2.5"},
                               {"3", "GAP_AFTER", "7"},
                               {"4", "SECOND", "dup"}}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Invaild,  TDConstTable Id already exists SECOND"));
    EXPECT_EQ(TDConstTable::Count(), 3);

    // Before the array is built every query misses with an error line and answers the default.
    log().Clear();
    EXPECT_EQ(TDConstTable::QueryString(Consts::FIRST, "none"), "none");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't find key 0 in TDConst"));

    TDConstTable::InitArrays<Consts>();
    EXPECT_EQ(TDConstTable::QueryString(Consts::FIRST, ""), "Music_Theme");
    // The default is for a missing row. A row whose text is not a whole number gives 0 instead, so
    // Music_Theme answers 0 and not 9, and 2.5 read as an int is 0, not 2.
    EXPECT_EQ(TDConstTable::QueryInt(Consts::FIRST, 9), 0);
    EXPECT_FLOAT_EQ(TDConstTable::QueryFloat(Consts::SECOND, 0), 2.5f);
    EXPECT_EQ(TDConstTable::QueryInt(Consts::SECOND, 9), 0);
    EXPECT_EQ(TDConstTable::QueryInt(Consts::GAP_AFTER, 0), 7);
    log().Clear();
    // The gap's slot is empty: no row and no message; past the end: an error line.
    EXPECT_EQ(TDConstTable::GetData(2), nullptr);
    EXPECT_TRUE(log().lines().empty());
    // The highest member is 3, so 4 is the first index past the end; the caller's default of -1
    // comes back.
    EXPECT_EQ(TDConstTable::QueryInt(static_cast<Consts>(4), -1), -1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't find key 4 in TDConst"));
}

TEST_F(FrameworkTablesTest, ConstArrayKeepsTheEarlierRowsUntilItIsBuiltAgain) {
    auto text = [](const char* value) {
        return Table(
            {{"ID", "K", "V"}, {"int", "string", "string"}, {"Id", "Key", "Value"}, {"1", "FIRST", value}});
    };
    TDConstTable::Parse(text("old"));
    TDConstTable::InitArrays<Consts>();
    // Parsing alone does not reach the array that the enumeration queries read, so InitArrays has
    // to follow a Parse before the new rows show.
    TDConstTable::Parse(text("new"));
    EXPECT_EQ(TDConstTable::QueryString(Consts::FIRST, ""), "old");
    TDConstTable::InitArrays<Consts>();
    EXPECT_EQ(TDConstTable::QueryString(Consts::FIRST, ""), "new");
}

TEST_F(FrameworkTablesTest, RemoteValueQueries) {
    TDRemoteConfigTable::Parse(
        KeyValueTable({{"ints", "1#2#x"}, {"floats", "0.5##2"}, {"empty", ""}, {"word", "abc"}}));
    // The text is split at #, and a piece that is no number becomes 0 instead of being skipped, so
    // the later items keep their positions: 1#2#x gives 1, 2, 0 and 0.5##2 gives 0.5, 0, 2.
    EXPECT_EQ(TDRemoteConfigTable::QueryIntList("ints", {9}), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(TDRemoteConfigTable::QueryFloatList("floats", {}), (std::vector<float>{0.5f, 0, 2}));
    // A key that is present with an empty text gives an empty list; the default is used when the
    // key is absent.
    EXPECT_TRUE(TDRemoteConfigTable::QueryIntList("empty", {9}).empty());
    EXPECT_EQ(TDRemoteConfigTable::QueryIntList("absent", {9}), (std::vector<int>{9}));
    // As with the const table, unreadable text under an existing key is 0 and not the default of
    // 5.
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("word", 5), 0);
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("absent", 5), 5);
    EXPECT_FLOAT_EQ(TDRemoteConfigTable::QueryFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(TDRemoteConfigTable::QueryString("word", "d"), "abc");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Can't find key absent in TDRemoteConfig"));
}

TEST_F(FrameworkTablesTest, GuideStepLookupsFollowFileOrder) {
    TDGuideStepTable::Parse(
        Table({{"ID", "G", "T", "C", "P", "R", "K"},
               {"int", "int", "string", "string", "string", "int", "bool"},
               {"Id", "GuideID", "Trigger", "Command", "CommonParam", "RequireStepId", "KeyFrame"},
               {"30", "2", "", "", "", "0", "1"},
               {"10", "1", "OnStart", "Tap:Btn", "", "0", "0"},
               {"20", "2", "", "", "", "30", "0"}}));
    // Guide 2 has step 30 before step 20 in the text, so 30 is first and 20 is last although its
    // id is smaller.
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(2)->id(), 30);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(2)->id(), 20);
    // A guide with one step has the same row at both ends.
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(1), TDGuideStepTable::GetGuideLastStep(1));
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(7), nullptr);
    auto steps = TDGuideStepTable::GetDataAsGuideID(2);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_TRUE(steps[0]->keyFrame());
    // The list is the caller's own copy; emptying it leaves the table's grouping intact, as the
    // next query shows.
    steps.clear();
    EXPECT_EQ(TDGuideStepTable::GetDataAsGuideID(2).size(), 2u);
    EXPECT_EQ(TDGuideStepTable::GetData(10)->command(), "Tap:Btn");
}

TEST_F(FrameworkTablesTest, PurchaseKeyJsonIsBuiltOnceAndKept) {
    auto text = [](const char* key) {
        // The second key contains a double quote, which has to come out escaped in the JSON.
        return Table({{"ID", "A"}, {"string", "string"}, {"Id", "AndroidKey"}, {"p1", key}, {"p2", "k\"2"}});
    };
    TDPurchaseTable::Parse(text("k1"));
    EXPECT_EQ(TDPurchaseTable::GetAllKeyJson(), "[\"k1\",\"k\\\"2\"]");
    TDPurchaseTable::Parse(text("other"));
    // The JSON still names k1 after the second Parse, while the lookups by key below already see
    // the new row and no longer find k1.
    EXPECT_EQ(TDPurchaseTable::GetAllKeyJson(), "[\"k1\",\"k\\\"2\"]");
    EXPECT_EQ(TDPurchaseTable::GetPurchaseDataByKey("other")->id(), "p1");
    EXPECT_EQ(TDPurchaseTable::GetPurchaseDataByKey("k1"), nullptr);
    auto row = TDPurchaseTable::GetData("p1");
    // Rows are handed out shared, not copied, so a price written here is seen by the next lookup
    // of the same id.
    row->localPriceString = "$0.99";
    EXPECT_EQ(TDPurchaseTable::GetData("p1")->localPriceString, "$0.99");
}

TEST_F(FrameworkTablesTest, ExchangeRateKeepsTheBytesOfItsLastRead) {
    std::string text = Table({{"ID", "R"}, {"string", "float"}, {"Code", "Rate"}, {"EUR", "1.08"}});
    TDExchangeRateTable::Parse(text);
    ASSERT_TRUE(TDExchangeRateTable::fileDataCache().has_value());
    // The cache holds the complete text, header lines included, byte for byte.
    EXPECT_EQ(*TDExchangeRateTable::fileDataCache(), text);
    EXPECT_FLOAT_EQ(TDExchangeRateTable::GetData("EUR")->rate(), 1.08f);
}

// Loads application entries in which the bare identifier maps to a platform word and suffixed keys
// such as .name or .version carry the attributes of that application.
class AppConfigTableTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        const std::string self = engine::Application::identifier();
        TDAppConfigTable::Parse(KeyValueTable({{self, "Android"},
                                               {self + ".version", "1.0.0"},
                                               {"com.other.one", "Universal"},
                                               {"com.other.one.name", "Plain One"},
                                               {"com.other.one.name_fr", "Un"},
                                               {"com.other.one.desc", "Text"},
                                               {"com.other.two", "android"},
                                               {"com.other.three", "Android"}}));
    }
};

TEST_F(AppConfigTableTest, ListsApplicationsValuedAndroidOrUniversalExactly) {
    const auto& all = TDAppConfigTable::GetConfigHandlerList();
    // Of the eight rows, three count as applications. Suffixed rows fall out because their values
    // are neither Android nor Universal, and com.other.two falls out because its android is in
    // lower case and the match is exact.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->identifier, engine::Application::identifier());
    EXPECT_EQ(all[1]->identifier, "com.other.one");
    EXPECT_EQ(all[2]->identifier, "com.other.three");
    const auto& others = TDAppConfigTable::GetExtensionConfigList();
    // The extension list leaves out the running application itself, which turns three into two.
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(TDAppConfigTable::GetConfigHandler("com.other.two"), nullptr);
    EXPECT_EQ(TDAppConfigTable::GetConfigHandler(engine::Application::identifier())->version(), "1.0.0");
}

TEST_F(AppConfigTableTest, NamesFallBackFromTheLanguageToThePlainEntryWithOneWarning) {
    // The device language has to be set before Init, since Init is where it is turned into the
    // prefix that selects the _fr entries.
    engine::Application::systemLanguage(engine::SystemLanguage::French);
    I18Mgr::S()->Init();
    auto one = TDAppConfigTable::GetConfigHandler("com.other.one");
    EXPECT_EQ(one->name(), "Un");
    // Cleared so that the warning checked below can come from desc alone: desc_fr is missing, it
    // is logged once, and the plain desc is used.
    log().Clear();
    EXPECT_EQ(one->desc(), "Text");
    EXPECT_EQ(log().Messages(engine::LogType::Warning),
              (std::vector<std::string>{"Can't find key com.other.one.desc_fr in TDAppConfig"}));
    // With neither a French nor a plain entry the result is an empty string.
    EXPECT_EQ(one->icon(), "");
}

TEST_F(AppConfigTableTest, ListsAreKeptUntilReset) {
    EXPECT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 3u);
    TDAppConfigTable::Parse(KeyValueTable({{"com.only", "Android"}}));
    // The new text has a single application, yet the old list of three is still returned until
    // Reset drops it.
    EXPECT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 3u);
    TDAppConfigTable::Reset();
    EXPECT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 1u);
}

TEST_F(AppConfigTableTest, RandomExtensionDrawsOnlyOtherApplications) {
    TDAppConfigTable::Parse(
        KeyValueTable({{engine::Application::identifier(), "Android"}, {"com.x", "Android"}}));
    TDAppConfigTable::Reset();
    // The draw is random, so it is repeated; one draw could miss the running application by luck.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(TDAppConfigTable::GetRandomExtensionConfig()->identifier, "com.x");
    TDAppConfigTable::Parse(KeyValueTable({{engine::Application::identifier(), "Android"}}));
    TDAppConfigTable::Reset();
    // Once the running application is the sole entry there is nothing to draw from, and the result
    // is null.
    EXPECT_EQ(TDAppConfigTable::GetRandomExtensionConfig(), nullptr);
}

}  // namespace
