/*
 * Exercises table loading from files and from text handed in. A batch is read and parsed on a
 * worker thread, and its rows go live on the main thread once a stepped coroutine sees the batch
 * finish. The fixture writes two small table files and supplies one host object for the
 * coroutines; the module tests put a table module on that host and add two language files and an
 * event counter. The worker can be done before the coroutine first looks, so checks made right
 * after a start allow for both outcomes, and StepUntil waits for the end.
 */
#include <thread>

#include "demo_table.h"
#include "engine/core/game_object.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/modules/module.h"
#include "framework/tables/abstract_table_module.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/table_config.h"
#include "framework/tables/table_mgr.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_language_table.h"
#include "support/table_fixture.h"

using namespace Velorn;
using testing_support::TableTest;

namespace {

// A second table, read in the same batches as the demo table.
class TDOther : public TDRow<TDOther> {
  public:
    // Success lines in the log end in this name ("Parse Success TDOther"), while a failed read is
    // logged under TD plus the table name, as in "Parse table error TDdemo".
    static constexpr std::string_view ClassName = "TDOther";
    int id() const { return m_Id; }
    // The function-local static is built once, even with several threads calling, and outlives the
    // returned span. "Id" has to equal the name on the third line of the file.
    static std::span<const TDColumn<TDOther>> Columns() {
        static const TDColumn<TDOther> columns[] = {TDField<&TDOther::m_Id>("Id")};
        return columns;
    }

  private:
    int m_Id = 0;
};
class TDOtherTable : public TDTable<TDOtherTable, TDOther, int> {
  public:
    // The table name gives the file name: "absent_table" below is looked for as
    // config/absent_table.txt.
    static constexpr std::string_view TableName = "other";
    static constexpr MissLog Miss = MissLog::Warning;
    static int KeyOf(const TDOther& row) { return row.id(); }
};

// An empty concrete manager, just enough to start coroutines on and to attach a module to.
class Host : public AbstractModuleMgr {};

class TableLoaderTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // One data row here and two in the other table, so counts of 1 and 2 tell the tables
        // apart. The first three lines of a file are headers, hence "other" holds the keys 7 and 8
        // only.
        WriteTable("demo", std::string(kDemoHeader) + "1\tBox\t1\t2\n");
        WriteTable("other", "ID\nint\nId\n7\n8\n");
    }
    // Starts a routine on a host object and steps until `done`.
    engine::Component* host() {
        // Created on first use and reused afterwards, so m_Host stays null until a test or a SetUp
        // has called host().
        if (!m_Host) m_Host = engine::GameObject::Create("host")->AddComponent<Host>();
        return m_Host;
    }
    Host* m_Host = nullptr;
};

TEST_F(TableLoaderTest, ABatchReadsOnItsOwnThreadAndSwapsInOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // A default id matches no running thread, so the comparison at the end also fails if the
    // completion never ran.
    std::thread::id completionThread;
    // PreReadAll takes its work from this static list, so it has to be filled before the call.
    TableConfig::preLoadTableArray() = {TDDemoTable::metaData(), TDOtherTable::metaData()};
    bool finished = false;
    // The lambda refers to locals of the test, so the test must not go on to its end before the
    // completion has run; the ASSERT on StepUntil stands guard for that.
    host()->StartCoroutine(TableMgr::S()->PreReadAll([&] {
        completionThread = std::this_thread::get_id();
        // Everything the worker read is visible once the completion runs.
        EXPECT_EQ(TDDemoTable::count(), 1);
        EXPECT_EQ(TDOtherTable::count(), 2);
        finished = true;
    }));
    // Nothing is swapped in before the main thread has seen the batch finish (which it may have
    // seen already, when the worker was done before the routine first looked).
    EXPECT_EQ(TDOtherTable::count(), finished ? 2 : 0);
    ASSERT_TRUE(StepUntil([&] { return finished; }));
    EXPECT_EQ(completionThread, mainThread);
    EXPECT_FALSE(TableMgr::S()->isLoading);
}

TEST_F(TableLoaderTest, AMissingFileIsLoggedAndTheOtherTablesAreRead) {
    // The second entry pairs TDOther's store with a name that has no file, so its rows are never
    // read and the count of that table stays 0.
    RemoveTable("other");
    std::vector<TDTableMetaData> list{TDDemoTable::metaData(),
                                      TDTableMetaData(TDOtherTable::metaData().onParse(), "absent_table")};
    auto work = TableMgr::CreateTableReadJobs(&list, nullptr);
    work->Start();
    // Start and Wait drive the batch without a coroutine, blocking the test until the worker is
    // done. The tables are not live until InstallTables is called.
    work->Wait();
    ASSERT_TRUE(work->IsDone());
    // A failed read counts as finished too: one success and one failure make 2.
    EXPECT_EQ(work->finishedCount(), 2);
    // The result is false as soon as one table failed, yet the good table is installed by the same
    // call.
    EXPECT_FALSE(work->InstallTables());
    EXPECT_EQ(TDDemoTable::count(), 1);
    EXPECT_EQ(TDOtherTable::count(), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't Find File config/absent_table.txt"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Parse table error TDabsent_table"));
    EXPECT_EQ(log().Count("Parse table error"), 1u);
}

TEST_F(TableLoaderTest, JobsWithoutAParseOperationAreDroppedAndListsKeepTheirOrder) {
    // A null parse operation leaves nothing to run for "nothing": three entries go in over both
    // lists, and readMaxCount reports 2.
    std::vector<TDTableMetaData> a{TDDemoTable::metaData(), TDTableMetaData(nullptr, "nothing")};
    std::vector<TDTableMetaData> b{TDOtherTable::metaData()};
    auto work = TableMgr::CreateTableReadJobs(&a, &b);
    work->Start();
    EXPECT_EQ(work->readMaxCount(), 2);
    work->Wait();
    EXPECT_TRUE(work->InstallTables());
    // List A's table was parsed before list B's.
    auto messages = log().Messages(engine::LogType::Log);
    auto demo = std::find(messages.begin(), messages.end(), "Parse Success TDDemo");
    auto other = std::find(messages.begin(), messages.end(), "Parse Success TDOther");
    // Both searches must have hit before the positions are compared, since a missing line would
    // give end() and make the order check meaningless.
    ASSERT_NE(demo, messages.end());
    ASSERT_NE(other, messages.end());
    EXPECT_LT(demo, other);
}

TEST_F(TableLoaderTest, ReadAllOfAnEmptyListCompletes) {
    bool finished = false;
    host()->StartCoroutine(TableMgr::S()->ReadAll({}, [&] { finished = true; }));
    // The empty batch's thread may be done before the routine first looks: then it completes at once.
    EXPECT_EQ(TableMgr::S()->isLoading, !finished) << "loading until the completion has run";
    ASSERT_TRUE(StepUntil([&] { return finished; }));
    EXPECT_FALSE(TableMgr::S()->isLoading);
}

TEST_F(TableLoaderTest, ReloadAllBlocksUntilTheTablesAreIn) {
    TableConfig::preLoadTableArray() = {TDDemoTable::metaData()};
    TableConfig::delayLoadTableArray() = {TDOtherTable::metaData()};
    // No coroutine and no step follow: both the preload and the delayed list are live when the
    // call returns.
    TableMgr::S()->ReloadAll();
    EXPECT_EQ(TDDemoTable::count(), 1);
    EXPECT_EQ(TDOtherTable::count(), 2);
    // The store decides the row class, and the success line carries that class's name rather than
    // the "demo" passed beside it.
    TableReadThreadWork::ReadSync(TDOtherTable::metaData().onParse(), "demo");
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Parse Success TDOther"));
}

TEST_F(TableLoaderTest, ADownloadedCopyIsParsedOffTheMainThreadAndSwappedInLater) {
    // Empty means no answer yet, which a plain bool could not tell from a failed parse.
    std::optional<bool> parsed;
    TableMgr::ReadDownloadedCopy(TDOtherTable::metaData(), "ID\nint\nId\n42\n",
                                 [&](bool ok) { parsed = ok; });
    // Not a race: the swap waits for a later step, and none has run since the call.
    EXPECT_EQ(TDOtherTable::count(), 0);
    ASSERT_TRUE(StepUntil([&] { return parsed.has_value(); }));
    EXPECT_TRUE(*parsed);
    // The file on disk holds 7 and 8, so finding 42 proves that the passed text was parsed.
    EXPECT_TRUE(TDOtherTable::GetData(42));
}

TEST_F(TableLoaderTest, ABrokenDownloadedCopyKeepsItsFirstRowsAndReportsTheFailure) {
    std::optional<bool> parsed;
    // The row "4" stops after its first field and ends the parse. Row 3 was complete by then and
    // is installed even though the callback reports false.
    TableMgr::ReadDownloadedCopy(TDDemoTable::metaData(), std::string(kDemoHeader) + "3\ta\t1\t1\n4\n",
                                 [&](bool ok) { parsed = ok; });
    ASSERT_TRUE(StepUntil([&] { return parsed.has_value(); }));
    EXPECT_FALSE(*parsed);
    EXPECT_TRUE(TDDemoTable::GetData(3));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Parse table error TDdemo"));
}

TEST_F(TableLoaderTest, TheCopyAskedForLastWinsOverAnEarlierSlowerRead) {
    // The preload's read is asked for first; a downloaded copy arrives while it may still run.
    TableConfig::preLoadTableArray() = {TDOtherTable::metaData()};
    bool preloaded = false;
    host()->StartCoroutine(TableMgr::S()->PreReadAll([&] { preloaded = true; }));
    std::optional<bool> parsed;
    TableMgr::ReadDownloadedCopy(TDOtherTable::metaData(), "ID\nint\nId\n99\n",
                                 [&](bool ok) { parsed = ok; });
    // The two reads may finish in either order, so both flags are awaited before looking.
    ASSERT_TRUE(StepUntil([&] { return preloaded && parsed.has_value(); }));
    // The file would have left two rows; one row with key 99 shows that the later request stayed.
    EXPECT_EQ(TDOtherTable::count(), 1);
    EXPECT_TRUE(TDOtherTable::GetData(99));
}

// The table module on an actor: a preload of the demo table, then language switches.
class DemoTableModule : public AbstractTableModule {
  public:
    // Counts full loads only: a language switch leaves it unchanged.
    int finishCalls = 0;

  protected:
    // Runs as the module is attached, ahead of the preload that reads this list.
    void InitPreLoadTableMetaData() override {
        TableConfig::preLoadTableArray() = {TDDemoTable::metaData(), TDLanguageTable::GetLanguageMetaData()};
    }
    // The hook is called before the finished flag turns true, so a test that waits for the flag
    // finds the hook already counted.
    void OnTableLoadFinish() override {
        ++finishCalls;
        EXPECT_FALSE(isTableLoadFinish());
    }
};

class TableModuleTest : public TableLoaderTest {
  protected:
    // The files, the system language and I18Mgr have to be ready before the module is attached at
    // the end, because attaching starts the preload.
    void SetUp() override {
        TableLoaderTest::SetUp();
        // Both files share the key "hello" and differ in its text, so a lookup tells which
        // language is live.
        WriteTable("language", "ID\tT\ns\ts\nId\tValue\nhello\tHello\n");
        WriteTable("language_fr", "ID\tT\ns\ts\nId\tValue\nhello\tBonjour\n");
        engine::Application::systemLanguage(engine::SystemLanguage::English);
        I18Mgr::S()->Init();
        EventSystem::S()->Register(EngineEventID::OnLanguageTableSwitchFinish,
                                   OnEvent([this](int, const engine::ObjectArray&) { ++switchFinished; }));
        // The cast holds because host() adds a Host and returns it as its base type.
        module = static_cast<Host*>(host())->AddCom<DemoTableModule>();
    }
    DemoTableModule* module = nullptr;
    int switchFinished = 0;
};

TEST_F(TableModuleTest, ThePreloadRunsWhenTheModuleIsAttached) {
    EXPECT_EQ(TDDemoTable::count(), module->isTableLoadFinish() ? 1 : 0) << "swapped in as the load finishes";
    ASSERT_TRUE(StepUntil([&] { return module->isTableLoadFinish(); }));
    EXPECT_EQ(module->finishCalls, 1);
    EXPECT_EQ(TDDemoTable::count(), 1);
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello");
}

TEST_F(TableModuleTest, ALanguageSwitchReReadsOnlyTheLanguageTable) {
    ASSERT_TRUE(StepUntil([&] { return module->isTableLoadFinish(); }));
    // Kept for comparison at the end: a re-read would have replaced the row, so getting the same
    // one back shows that the demo table was left alone.
    auto demoRow = TDDemoTable::GetData(1);
    I18Mgr::S()->SwitchLanguage(engine::SystemLanguage::French);
    // The old texts stay readable until the new table is swapped in (at once, when the read was
    // done before the switch's routine first looked).
    EXPECT_EQ(TDLanguageTable::Get("hello"), module->isTableLoadFinish() ? "Bonjour" : "Hello");
    ASSERT_TRUE(StepUntil([&] { return module->isTableLoadFinish(); }));
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Bonjour");
    EXPECT_EQ(switchFinished, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "OnLanguageSwitchLoadFinish."));
    EXPECT_EQ(TDDemoTable::GetData(1), demoRow);
    EXPECT_EQ(module->finishCalls, 1);
}

TEST_F(TableModuleTest, TwoQuickSwitchesEndOnTheLastLanguage) {
    ASSERT_TRUE(StepUntil([&] { return module->isTableLoadFinish(); }));
    I18Mgr::S()->SwitchLanguage(engine::SystemLanguage::French);
    I18Mgr::S()->SwitchLanguage(engine::SystemLanguage::English);
    // Each switch reports its own finish, so the wait is for the second report; after the first
    // one a read could still be under way.
    ASSERT_TRUE(StepUntil([&] { return switchFinished == 2; }));
    EXPECT_TRUE(module->isTableLoadFinish());
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello");
}

TEST_F(TableModuleTest, ADestroyedModuleNoLongerListensForLanguageChanges) {
    ASSERT_TRUE(StepUntil([&] { return module->isTableLoadFinish(); }));
    engine::Object::Destroy(m_Host->gameObject());
    // Lets a frame pass so that the destruction has gone through before the language changes.
    Step();
    I18Mgr::S()->SwitchLanguage(engine::SystemLanguage::French);
    // Gives a read started by mistake a few frames in which to report itself.
    StepFrames(3);
    EXPECT_EQ(switchFinished, 0);
}

}  // namespace
