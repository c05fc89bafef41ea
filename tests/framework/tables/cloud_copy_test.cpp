/*
 * Checks how cloud copies of the language, ad and exchange rate tables are asked for and put in
 * place of local data. Asking for a table's metadata also starts the cloud request when the
 * matching switch is on, so each test sets its switch and writes its cloud files first. The answer
 * arrives some frames later, and the tests step until an event counter, a hook, a row count or a
 * log line shows it. For the language a missing or broken file leads to one more request, for the
 * default file, and a successful switch translates the visible texts again.
 */
#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/resources/config/app_config.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/tables/auto_translation.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/table_hooks.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_ad_config_table.h"
#include "framework/tables/dormant/td_exchange_rate_table.h"
#include "framework/tables/td_language_table.h"
#include "support/table_fixture.h"

using namespace Velorn;
using testing_support::TableTest;

namespace {

// A language table with a single row. The tests mark the text with its source, such as "(lokal)"
// or "(Wolke)", so that the value alone tells which file is live.
std::string Lang(const std::string& key, const std::string& text) {
    return "ID\tT\ns\ts\nId\tValue\n" + key + "\t" + text + "\n";
}

class CloudCopyTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        UseCloudFolder();
        // With German the first file asked for is language_de, which differs from the default file
        // language. That difference makes the fallback testable.
        engine::Application::systemLanguage(engine::SystemLanguage::German);
        I18Mgr::S()->Init();
        WriteTable("language_de", Lang("hello", "Hallo (lokal)"));
        EventSystem::S()->Register(EngineEventID::OnLanguageTableSwitchFinish,
                                   OnEvent([this](int, const engine::ObjectArray&) { ++switchFinished; }));
        uiRoot = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
        TranslationRoot::uiRoot = [this] { return uiRoot.get(); };
        auto* label = engine::GameObject::CreateWith<engine::RectTransform>("Label", uiRoot.get());
        label->AddComponent<engine::Text>();
        shown = label->AddComponent<AutoTranslation>();
    }
    void TearDown() override {
        TranslationRoot::uiRoot = nullptr;
        // The tests assign lambdas that capture their local counters by reference, so the hook
        // must not outlive the test.
        TableHooks::reInitAllAdData = nullptr;
        TableTest::TearDown();
    }
    // The preload's read of the language table, as the table module asks for it.
    void ReadLocalLanguage() {
        TDTableMetaData meta = TDLanguageTable::GetLanguageMetaData();
        TableReadThreadWork::ReadSync(meta.onParse(), meta.tableName);
    }
    int switchFinished = 0;
    engine::Ref<engine::GameObject> uiRoot;
    engine::Ref<AutoTranslation> shown;
    std::string ShownText() { return shown->GetComponent<engine::Text>()->text; }
};

// The switch is off by default. A few frames are stepped so that an unwanted request would have
// time to show itself.
TEST_F(CloudCopyTest, WithoutCloudLanguageFilesNothingIsAsked) {
    ReadLocalLanguage();
    StepFrames(5);
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hallo (lokal)");
    EXPECT_EQ(switchFinished, 0);
}

TEST_F(CloudCopyTest, ACloudLanguageCopyReplacesTheLocalTexts) {
    AppConfig::S()->m_IsCloudLanguage = true;
    WriteCloud("language_de.txt", Lang("hello", "Hallo (Wolke)"));
    ReadLocalLanguage();
    shown->SetKey("hello");
    // Right after the read the local text is shown. The cloud text can only replace it in a later
    // frame, so the UI never has to wait for the network.
    EXPECT_EQ(ShownText(), "Hallo (lokal)");
    ASSERT_TRUE(StepUntil([&] { return switchFinished == 1; }));
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hallo (Wolke)");
    EXPECT_EQ(ShownText(), "Hallo (Wolke)") << "the texts on screen are translated again";
}

TEST_F(CloudCopyTest, AMissingCloudLanguageFileFallsBackToTheCloudDefaultOnce) {
    AppConfig::S()->m_IsCloudLanguage = true;
    WriteCloud("language.txt", Lang("hello", "Hello (cloud default)"));
    ReadLocalLanguage();
    ASSERT_TRUE(StepUntil([&] { return switchFinished == 1; }));
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello (cloud default)");
    // The one log entry is the failed request for language_de.txt. The default file that is asked
    // for next exists and adds none.
    EXPECT_EQ(log().Count("CloudMgr"), 1u);
}

TEST_F(CloudCopyTest, NoCloudFileAtAllKeepsTheLocalTextsAndStopsAfterOneRetry) {
    AppConfig::S()->m_IsCloudLanguage = true;
    ReadLocalLanguage();
    // The two entries are the failures of language_de.txt and of language.txt. The ten extra
    // frames below give a third request the chance to show up, and the count after them proves
    // that there is none.
    StepUntil([&] { return log().Count("CloudMgr") >= 2; });
    StepFrames(10);
    EXPECT_EQ(log().Count("CloudMgr"), 2u);
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hallo (lokal)");
    EXPECT_EQ(switchFinished, 0);
}

TEST_F(CloudCopyTest, ABrokenCloudCopyKeepsItsFirstRowsAndCountsAsFailed) {
    AppConfig::S()->m_IsCloudLanguage = true;
    // The row "broken" has one cell where two columns are declared, so parsing stops there with an
    // error. The copy then counts as failed and the default file is asked for. The finish event is
    // sent only for that second file; had the broken one sent it, "hello" would not have the
    // default text yet.
    WriteCloud("language_de.txt", "ID\tT\ns\ts\nId\tValue\nfirst\t1\nbroken\n");
    WriteCloud("language.txt", Lang("hello", "Hello (cloud default)"));
    ReadLocalLanguage();
    ASSERT_TRUE(StepUntil([&] { return switchFinished == 1; }));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Parse table error TDlanguage"));
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello (cloud default)");
}

TEST_F(CloudCopyTest, TheCloudCopyEndsUpLiveEvenWhenItArrivesBeforeTheLocalRead) {
    AppConfig::S()->m_IsCloudLanguage = true;
    WriteCloud("language_de.txt", Lang("hello", "Hallo (Wolke)"));
    TDTableMetaData meta = TDLanguageTable::GetLanguageMetaData();
    // The local read is queued before the copy arrives and swapped in only after it.
    auto work = std::make_unique<TableReadThreadWork>();
    // The local job is started here but installed only at the end, after the cloud copy has been
    // switched in. Installing it must not put the older local rows back over the cloud ones.
    work->AddJob(meta.tableName, meta.onParse());
    work->Start();
    ASSERT_TRUE(StepUntil([&] { return switchFinished == 1; }));
    work->Wait();
    work->InstallTables();
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hallo (Wolke)");
}

TEST_F(CloudCopyTest, RemoteAdPlacementsRebuildTheAdManagersPlacements) {
    int rebuilt = 0;
    TableHooks::reInitAllAdData = [&] { ++rebuilt; };
    SDKConfig::S()->adsConfig.isRemote = true;
    WriteCloud("config/ad_config.txt",
               "ID\tA\tB\ns\ti\ti\nAdInterface\tAdType\tPlatformType\nInter0\t1\t2\n");
    // Asking for the metadata returns the local table name at once and sends the request for the
    // remote copy on the side.
    EXPECT_EQ(TDAdConfigTable::GetAdMetaData().tableName, "ad_config");
    ASSERT_TRUE(StepUntil([&] { return rebuilt == 1; }));
    // The row of Inter0 holds 1 for AdType and 2 for PlatformType, so a 2 shows that the remote
    // row was parsed into the right column.
    EXPECT_EQ(TDAdConfigTable::GetData("Inter0")->platformType(), 2);
}

// The first request for the metadata runs with the remote switch off and causes no cloud traffic.
// With the switch on and no file in the cloud, the failure is logged and the hook is not called,
// so the placements stay as they are.
TEST_F(CloudCopyTest, WithoutRemoteAdsNoCopyIsAskedAndAFailedOneIsReported) {
    int rebuilt = 0;
    TableHooks::reInitAllAdData = [&] { ++rebuilt; };
    TDAdConfigTable::GetAdMetaData();
    StepFrames(5);
    EXPECT_EQ(log().Count("CloudMgr"), 0u);
    SDKConfig::S()->adsConfig.isRemote = true;
    TDAdConfigTable::GetAdMetaData();
    ASSERT_TRUE(StepUntil([&] { return log().Contains(engine::LogType::Error, "No remote adconfig"); }));
    EXPECT_EQ(rebuilt, 0);
}

// The cloud file exists from the start, so the count of 0 comes from the switch being off and not
// from a missing file. Once it is on, asking again for the metadata loads the single EUR row.
TEST_F(CloudCopyTest, TheCloudRateFileIsAskedOnlyWhenTurnedOn) {
    WriteCloud("ExchangeRate.txt", "ID\tR\ns\tf\nCode\tRate\nEUR\t1.5\n");
    TDExchangeRateTable::GetMetaData();
    StepFrames(5);
    EXPECT_EQ(TDExchangeRateTable::count(), 0);
    AppConfig::S()->m_IsCloudCashout = true;
    EXPECT_EQ(TDExchangeRateTable::GetMetaData().tableName, "ExchangeRate");
    ASSERT_TRUE(StepUntil([&] { return TDExchangeRateTable::count() == 1; }));
}

}  // namespace
