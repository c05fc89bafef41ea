/*
 * Loads the shipped config tables through the game's table module and checks that the load logs no
 * problem, that the rows and texts the code looks up are present, and that a language switch
 * replaces texts while the levels stay. Tests that read typed tables first run Preload, which
 * picks the language, creates the module and steps until it reports the load as finished; after
 * that the tables are read through static accessors. The key tests take another path and read each
 * language's text table directly, with no actor or module.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "framework/core/modules/module.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/td_ad_config_table.h"
#include "framework/tables/td_app_config_table.h"
#include "framework/tables/td_const_table.h"
#include "framework/tables/td_language_table.h"
#include "framework/tables/td_remote_config_table.h"
#include "game/tables/const_type.h"
#include "game/tables/table_module.h"
#include "game/tables/td_guessname_table.h"
#include "game/tables/td_levels_table.h"
#include "game/tables/td_woodgame_table.h"
#include "game/tables/td_woodshop_table.h"
#include "support/table_fixture.h"

using namespace Halvane::Game;
using namespace Velorn;
using testing_support::TableTest;

namespace {

class MainActor : public AbstractModuleMgr {};

// The game's table module reading the shipped tables of assets/config.
class ShippedTablesTest : public TableTest {
  protected:
    // Each key has a text in every shipped language.
    static void ExpectInEveryLanguage(const std::vector<const char*>& keys) {
        for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::French}) {
            SCOPED_TRACE(engine::SystemLanguageName(language));
            testing_support::ReadShippedLanguageTable(language);
            std::string value;
            // TryGet comes first in the condition, so a missing key fails without looking at the
            // text a previous key left in value. The check is not fatal, so the remaining keys are
            // still tried.
            for (const char* key : keys)
                EXPECT_TRUE(TDLanguageTable::TryGet(key, value) && !value.empty()) << key;
        }
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. The language is
    // set before I18Mgr's Init and before the module exists, so the load starts in the chosen
    // language.
    void Preload(engine::SystemLanguage language) {
        engine::Application::systemLanguage(language);
        I18Mgr::S()->Init();
        actor = engine::GameObject::Create("[Game]")->AddComponent<MainActor>();
        module = actor->AddCom<TableModule>();
        ASSERT_TRUE(StepUntil([&] { return module->isTableLoadFinish(); }));
    }
    MainActor* actor = nullptr;
    TableModule* module = nullptr;
};

TEST_F(ShippedTablesTest, TheFifteenTablesLoadWithoutAnyErrorOrWarning) {
    Preload(engine::SystemLanguage::English);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Load table finished"));
    // The streamed message is evaluated only when the check fails, and then the list has at least
    // one entry, so index 0 is never read from an empty list.
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty()) << log().Messages(engine::LogType::Error)[0];
    EXPECT_TRUE(log().Messages(engine::LogType::Warning).empty())
        << log().Messages(engine::LogType::Warning)[0];
    for (const char* row : {"TDConst", "TDLanguage", "TDGuide", "TDGuideStep", "TDSocialAdapter",
                            "TDAdConfig", "TDAppConfig", "TDRemoteConfig", "TDPurchase", "TDLevels",
                            "TDGuessname", "TDAdNativeView", "TDAdSceneConfig", "TDWoodgame", "TDWoodshop"}) {
        auto lines = log().Messages(engine::LogType::Log);
        // Whole lines are compared, so the line for TDGuideStep does not count towards TDGuide. A
        // count of 1 rejects both a table that was not parsed and one parsed twice.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("Parse Success ") + row), 1) << row;
    }
}

TEST_F(ShippedTablesTest, TheRowsTheCodeReadsAreThere) {
    Preload(engine::SystemLanguage::English);
    EXPECT_FALSE(TDConstTable::QueryString(ConstType::MUSIC_BG, "").empty());
    EXPECT_FALSE(TDConstTable::QueryString(ConstType::SOUND_BUTTONCLICK, "").empty());
    for (const char* kind : {"Box", "FreeTime", "VideoTime"}) {
        auto it = std::find_if(TDWoodgameTable::dataList()->begin(), TDWoodgameTable::dataList()->end(),
                               [&](const auto& r) { return r->itemType() == kind; });
        // Stops the test before the iterator is dereferenced when no row has this kind. Equal
        // bounds are accepted below, and the random value is drawn once per kind.
        ASSERT_NE(it, TDWoodgameTable::dataList()->end()) << kind;
        EXPECT_LE((*it)->min(), (*it)->max());
        EXPECT_GT(TDWoodgameTable::GetInnerRandomValue(kind), 0) << kind;
    }
    for (const char* prop : {"Bomb", "Rotate", "Clear"})
        EXPECT_GT(TDWoodshopTable::GetPrice(prop), 0) << prop;

    // The sets fold rows with the same platform and type into one entry. They are compared for
    // equality, so a missing type and an extra one both fail; a platform without rows gets an
    // empty set from operator[] and fails too.
    std::map<int, std::set<int>> formatsByPlatform;
    for (const auto& row : *TDAdConfigTable::dataList())
        formatsByPlatform[row->platformType()].insert(row->adType());
    for (int platform : {1, 2})
        EXPECT_EQ(formatsByPlatform[platform], (std::set<int>{0, 1, 2, 10})) << platform;
    for (const char* key : {"Reward0", "Inter0", "Banner0", "MRec0"})
        EXPECT_TRUE(TDAdConfigTable::GetData(key)) << key;

    EXPECT_EQ(TDRemoteConfigTable::QueryString("key_app_state", ""), "online");
    EXPECT_TRUE(TDAppConfigTable::GetConfigHandler(engine::Application::identifier()));
    EXPECT_GE(TDAppConfigTable::GetExtensionConfigList().size(), 2u);
    EXPECT_GE(TDGuessnameTable::count(), 4);
}

// Every key the framework reads from the language table, in every shipped language.
TEST_F(ShippedTablesTest, EveryLanguageHoldsTheKeysTheFrameworkReads) {
    ExpectInEveryLanguage({"Press Again to Quit",
                           "Day",
                           "Hours",
                           "Minute",
                           "Second",
                           "Min",
                           "Sec",
                           "One",
                           "Two",
                           "Three",
                           "Four",
                           "Five",
                           "Six",
                           "Seven",
                           "Eight",
                           "Nine",
                           "Ten",
                           "UI_Summon_Today",
                           "UI_Summon_Tomorrow",
                           "UI_Summon_Days"});
}

// Every key the chat levels' panels read, in every shipped language.
TEST_F(ShippedTablesTest, EveryLanguageHoldsTheKeysTheChatLevelsRead) {
    // Lookups use the exact text, so spellings such as FaildPanel_Title have to agree with the
    // table's.
    ExpectInEveryLanguage({"MainGamePanel_OnLine", "MainGamePanel_Inputting", "MainGamePanel_Again",
                           "MainGamePanel_Settings", "MainGamePanel_Share", "MainGamePanel_Win",
                           "MainGamePanel_Lose", "FaildPanel_Title", "FaildPanel_Text", "FaildPanel_Skip",
                           "FaildPanel_Again", "GetBackgroundPanel_Title", "GetBackgroundPanel_Take",
                           "GetBackgroundPanel_Back"});
}

TEST_F(ShippedTablesTest, FrenchReadsItsOwnFilesAndASwitchReReadsOnlyTheTexts) {
    Preload(engine::SystemLanguage::French);
    EXPECT_EQ(TDLanguageTable::Get("Press Again to Quit"), "Appuyez encore pour quitter");
    EXPECT_EQ(TDLevelsTable::GetData(100)->keyword(), "Enfermée dehors");
    // Kept to compare addresses after the switch: the same pointer shows that the levels list was
    // not replaced, while the text table now answers in English.
    auto levels = TDLevelsTable::dataList();
    I18Mgr::S()->SwitchLanguage(engine::SystemLanguage::English);
    ASSERT_TRUE(StepUntil([&] { return module->isTableLoadFinish(); }));
    EXPECT_EQ(TDLanguageTable::Get("Press Again to Quit"), "Press again to quit");
    EXPECT_EQ(TDLevelsTable::dataList(), levels);
}

}  // namespace
