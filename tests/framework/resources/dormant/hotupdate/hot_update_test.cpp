/*
 * Runs the package update flow end to end, with a plain folder reached through file addresses
 * standing in for the server. A test writes the device's table and the served table with its unit
 * files, registers packages, then checks before it updates, because the check builds the list that
 * the update downloads. Both calls answer through callbacks, so the fixture steps frames until an
 * answer arrives. Progress and settings live in shared objects that helpers and test bodies both
 * reach. Some later tests drive a single package handler directly, covering its listeners, dump
 * text, delete list and zip download.
 */
#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/debug_log.h"
#include "engine/io/file_io.h"
#include "engine/io/url_fetch.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/saves/encrypt_util.h"
#include "framework/resources/hotupdate/res_package.h"
#include "framework/resources/hotupdate/res_package_handler.h"
#include "framework/resources/hotupdate/res_update_config.h"
#include "framework/resources/dormant/hotupdate/res_update_mgr.h"
#include "framework/resources/saves/serialize_helper.h"
#include "support/http_server.h"
#include "support/world_fixture.h"
#include "support/zip_builder.h"
#include "../../table_files.h"

using namespace Velorn;
using testing_support::StepUntil;

namespace {

// The table has this name in its package's folder on the server and on the device. The path cases
// below spell it out in full, so they must change with it.
constexpr const char* kTable = "asset_bindle_config.bin";

// A table entry together with the bytes behind it. Table derives the md5 and size from the
// content, so a test varies just name, bytes and build time.
struct Unit {
    std::string name;
    std::string content;
    // Weighed along with the content: a served unit with other bytes but a lower build time than
    // the local one is left alone, as ui/older.ab shows below.
    int64_t buildTime;
};

// The digest is lower-cased so that tables, record lines and the expected dump text share one
// spelling. The lambda takes unsigned char because tolower is undefined for negative char values.
std::string Md5(const std::string& content) {
    std::string text = EncryptUtil::Md532(content);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A table of one key whose units state the md5 and size of their content.
AssetDataPackage::SerializeData Table(const std::string& key, const std::vector<Unit>& units) {
    AssetDataPackage::SerializeData d;
    d.m_Key = key;
    d.m_BuildTime = 1;
    // Both arrays must exist before the loop dereferences them. With no units they stay present
    // but empty.
    d.m_ABUnitArray.emplace();
    d.m_AssetDataArray.emplace();
    for (const Unit& u : units) {
        // The asset entry stores the index of its unit, read as the array's size before that unit
        // is appended: 0 for the first, 1 for the second. Swapping the two statements would make
        // each index one too high.
        d.m_AssetDataArray->emplace_back(u.name, 0, static_cast<int>(d.m_ABUnitArray->size()));
        d.m_ABUnitArray->emplace_back(u.name, std::nullopt, Md5(u.content),
                                      static_cast<int>(u.content.size()), u.buildTime);
    }
    return d;
}

class HotUpdateTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        server = dataDir() + "/server/";
        ResUpdateConfig::RES_WEB_URL = engine::UrlFetch::FileUrl(server);
        ResUpdateConfig::ZIP_WEB_URL = engine::UrlFetch::FileUrl(server + "zip/");
    }
    // The two addresses are static settings that would outlive the test, so they are emptied here.
    void TearDown() override {
        ResUpdateConfig::RES_WEB_URL.clear();
        ResUpdateConfig::ZIP_WEB_URL.clear();
        WorldTest::TearDown();
    }

    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // A failed ASSERT returns from this helper alone: the failure is recorded, but the calling
        // test carries on.
        ASSERT_TRUE(engine::FileIo::WriteAtomic(path, bytes));
    }
    // The device's table of a key, as loaded at start.
    void LoadLocal(const std::string& key, const std::vector<Unit>& units) {
        // The table is kept under local/ and not under Res/, so a table found under Res/ after an
        // update was put there by the update.
        std::string path = dataDir() + "/local/" + key + "/" + kTable;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        testing_support::WriteTable(path, Table(key, units));
        AssetDataTable::S()->LoadPackageFromFile(path);
    }
    // The server's table of a package and the unit files it lists.
    void Serve(const std::string& relativePath, const std::string& key, const std::vector<Unit>& units) {
        // The table goes into the folder of the key, while unit files are joined to relativePath
        // alone, because unit names already carry the package part, as in "ui/a.ab". The folder is
        // made here since the table is written before any unit file.
        std::filesystem::create_directories(server + relativePath + key);
        testing_support::WriteTable(server + relativePath + key + "/" + kTable, Table(key, units));
        for (const Unit& u : units)
            WriteFile(server + relativePath + u.name, u.content);
    }
    std::string Res(const std::string& relative) const { return dataDir() + "/Res/" + relative; }
    static std::optional<std::string> Read(const std::string& path) { return engine::FileIo::ReadAll(path); }

    // Notifications are noted as name and id, for example "ui:1", in order of arrival. The package
    // is handed back so that a test can still adjust it before the check.
    std::shared_ptr<ResPackage> Register(const std::string& name, const std::string& relativePath = "") {
        auto package = std::make_shared<ResPackage>(name, relativePath);
        ResUpdateMgr::S()->AddPackage(package, ResUpdateMgr::PackageListener([this](ResPackage* p, int id) {
                                          events.push_back(p->packageName() + ":" + std::to_string(id));
                                      }));
        return package;
    }
    // Answers whether something needs updating. If no answer comes in time the expectation fails
    // and the result stays empty, which equals neither true nor false.
    std::optional<bool> Check() {
        std::optional<bool> answer;
        ResUpdateMgr::S()->CheckUpdate(Velorn::Run<bool>([&answer](bool need) { answer = need; }));
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer;
    }
    // Answers true when the update finished, also when there was nothing to do, and false when it
    // gave up after its retries.
    std::optional<bool> Update() {
        std::optional<bool> answer;
        ResUpdateMgr::S()->StartUpdate(Velorn::Run<bool>([&answer](bool done) { answer = done; }));
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }, 20));
        return answer;
    }
    std::string server;
    // Tests compare the whole vector, so a repeated or unexpected notification fails them as well
    // as a lacking one.
    std::vector<std::string> events;
};

}  // namespace

// The zip name turns slashes into underscores and leaves the folder out, while local paths are the
// folder and the name joined as text. So "a/b/c" under "top/" gives a_b_c.zip, parent top/a/b/ and
// a table in top/a/b/c/. A name of one part without a folder has an empty parent.
TEST(ResPackageNames, LocalPathsAndAddressesComeFromTheNameAndFolder) {
    ResUpdateConfig::RES_WEB_URL = "https://res.example/";
    ResUpdateConfig::ZIP_WEB_URL = "https://zip.example/";
    struct Case {
        const char* name;
        const char* relative;
        const char* zip;
        const char* parent;
        const char* config;
    } cases[] = {
        {"a/b", "", "a_b.zip", "a/", "a/b/asset_bindle_config.bin"},
        {"a/b/c", "top/", "a_b_c.zip", "top/a/b/", "top/a/b/c/asset_bindle_config.bin"},
        {"single", "", "single.zip", "", "single/asset_bindle_config.bin"},
        {"single", "top/", "single.zip", "top/", "top/single/asset_bindle_config.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResPackage package(c.name, c.relative);
        EXPECT_EQ(package.zipFileName(), c.zip);
        EXPECT_EQ(package.zipUrl(), std::string("https://zip.example/") + c.zip);
        EXPECT_EQ(package.relativeLocalParentFolder(), c.parent);
        EXPECT_EQ(package.relativeLocalPackageFolder(), std::string(c.relative) + c.name);
        EXPECT_EQ(package.configFile(), c.config);
        // A unit path is appended to the folder without the package name, so "x/y.ab" under "top/"
        // becomes top/x/y.ab.
        EXPECT_EQ(package.GetABLocalRelativePath("x/y.ab"), std::string(c.relative) + "x/y.ab");
        EXPECT_EQ(ResPackage::GetAssetUrl(package.configFile()),
                  std::string("https://res.example/") + c.config);
    }
    ResUpdateConfig::RES_WEB_URL.clear();
    ResUpdateConfig::ZIP_WEB_URL.clear();
}

// Both calls must still answer with nothing registered, or a caller waiting on the callback would
// hang. The busy flag has to be off again afterwards.
TEST_F(HotUpdateTest, WithoutPackagesTheCheckFindsNothingAndTheUpdateIsDone) {
    EXPECT_EQ(Check(), std::optional<bool>(false));
    EXPECT_EQ(Update(), std::optional<bool>(true));
    EXPECT_FALSE(ResUpdateMgr::S()->isUpdateing());
}

TEST_F(HotUpdateTest, NewAndChangedUnitsAreDownloadedAndTheNewTableGoesIntoUse) {
    // Of the four served units, same.ab has equal content and older.ab has a local build time of
    // 30 against 20, so neither is needed. That leaves changed.ab with 9 bytes and added.ab with
    // 5, hence 2 files and a size of 14.
    LoadLocal("ui", {{"ui/same.ab", "same", 10}, {"ui/changed.ab", "old", 10}, {"ui/older.ab", "mine", 30}});
    Serve("", "ui",
          {{"ui/same.ab", "same", 10},
           {"ui/changed.ab", "new bytes", 20},
           {"ui/added.ab", "added", 20},
           {"ui/older.ab", "theirs", 20}});
    Register("ui");
    EXPECT_EQ(Check(), std::optional<bool>(true));
    EXPECT_EQ(ResUpdateMgr::S()->needUpdateFileCount(), 2);
    EXPECT_FLOAT_EQ(ResUpdateMgr::S()->needUpdateFileSize(), 14.0f);

    EXPECT_EQ(Update(), std::optional<bool>(true));
    EXPECT_EQ(Read(Res("ui/changed.ab")), "new bytes");
    EXPECT_EQ(Read(Res("ui/added.ab")), "added");
    // Units that were not needed are not copied into Res/ either.
    EXPECT_FALSE(engine::FileIo::Exists(Res("ui/same.ab")));
    EXPECT_FALSE(engine::FileIo::Exists(Res("ui/older.ab")));
    // A finished update leaves the new table in Res/, no table in Download/ and no record file.
    EXPECT_TRUE(engine::FileIo::Exists(Res(std::string("ui/") + kTable)));
    EXPECT_FALSE(engine::FileIo::Exists(dataDir() + "/Download/ui/" + kTable));
    EXPECT_FALSE(engine::FileIo::Exists(Res("ui/update_config.bin")));
    EXPECT_EQ(events, std::vector<std::string>{"ui:1"});
    EXPECT_FALSE(ResUpdateMgr::S()->needUpdate());
    EXPECT_EQ(ResUpdateMgr::S()->alreadyUpdateFileCount(), 2);
    EXPECT_FLOAT_EQ(ResUpdateMgr::S()->alreadyUpdateFileSize(), 14.0f);
}

TEST_F(HotUpdateTest, PackagesAreUpdatedOneAfterAnotherInRegistrationOrder) {
    Serve("", "ui", {{"ui/a.ab", "a", 1}});
    Serve("", "fx", {{"fx/b.ab", "b", 1}});
    Register("ui");
    Register("fx");
    ASSERT_EQ(Check(), std::optional<bool>(true));
    std::optional<bool> done;
    // Started directly and not through Update, so that the current handler can be looked at while
    // the update is still running.
    ResUpdateMgr::S()->StartUpdate(Velorn::Run<bool>([&](bool ok) { done = ok; }));
    ASSERT_NE(ResUpdateMgr::S()->currentUpdateHandler(), nullptr);
    EXPECT_EQ(ResUpdateMgr::S()->currentUpdateHandler()->package()->packageName(), "ui");
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    // When the first event becomes visible the manager has already moved on to the next package.
    // After the last one the current handler is null.
    EXPECT_EQ(ResUpdateMgr::S()->currentUpdateHandler()->package()->packageName(), "fx");
    ASSERT_TRUE(StepUntil([&] { return done.has_value(); }));
    EXPECT_EQ(done, std::optional<bool>(true));
    EXPECT_EQ(events, (std::vector<std::string>{"ui:1", "fx:1"}));
    EXPECT_EQ(ResUpdateMgr::S()->currentUpdateHandler(), nullptr);
}

// The two units hold 4 and 2 bytes. If the second check added to the first, the totals would be 4
// files and 12 bytes in place of 2 and 6.
TEST_F(HotUpdateTest, ASecondCheckRecomputesTheNeedInsteadOfAddingToIt) {
    Serve("", "ui", {{"ui/a.ab", "aaaa", 1}, {"ui/b.ab", "bb", 1}});
    Register("ui");
    ASSERT_EQ(Check(), std::optional<bool>(true));
    ASSERT_EQ(Check(), std::optional<bool>(true));
    EXPECT_EQ(ResUpdateMgr::S()->needUpdateFileCount(), 2);
    EXPECT_FLOAT_EQ(ResUpdateMgr::S()->needUpdateFileSize(), 6.0f);
}

TEST_F(HotUpdateTest, ABlackListedUnitIsNeverDownloaded) {
    // The served kept.ab has other bytes and a higher build time, 9 against 1, so without the list
    // it would be downloaded. Setting the list after registration but before the check is early
    // enough, and a listed name that no table holds does no harm.
    LoadLocal("ui", {{"ui/kept.ab", "mine", 1}});
    Serve("", "ui", {{"ui/kept.ab", "newer", 9}, {"ui/b.ab", "b", 9}});
    auto package = Register("ui");
    package->m_UpdateBlackList = std::vector<std::string>{"ui/kept.ab", "ui/not-listed.ab"};
    ASSERT_EQ(Check(), std::optional<bool>(true));
    EXPECT_EQ(ResUpdateMgr::S()->needUpdateFileCount(), 1);
    EXPECT_EQ(Update(), std::optional<bool>(true));
    EXPECT_EQ(Read(Res("ui/b.ab")), "b");
    EXPECT_FALSE(engine::FileIo::Exists(Res("ui/kept.ab")));
}

// An update cut short leaves a record of what did arrive: the next check replays it into the
// loaded table and asks only for the rest.
TEST_F(HotUpdateTest, TheRecordOfAnInterruptedUpdateKeepsFinishedUnitsOutOfTheNextCheck) {
    LoadLocal("ui", {{"ui/a.ab", "old a", 1}, {"ui/b.ab", "old b", 1}});
    Serve("", "ui", {{"ui/a.ab", "new a", 5}, {"ui/b.ab", "new b", 5}});
    WriteFile(Res("ui/a.ab"), "new a");
    // A record line holds name, md5, size and build time; here size and build time are both 5. The
    // loaded table still describes "old a", so without this line both units would be needed, 2
    // files and 10 bytes, where the check now finds 1 file and 5 bytes.
    WriteFile(Res("ui/update_config.bin"), "ui/a.ab:" + Md5("new a") + ":5:5\n");
    Register("ui");
    ASSERT_EQ(Check(), std::optional<bool>(true));
    EXPECT_EQ(ResUpdateMgr::S()->needUpdateFileCount(), 1);
    EXPECT_FLOAT_EQ(ResUpdateMgr::S()->needUpdateFileSize(), 5.0f);
    EXPECT_EQ(Update(), std::optional<bool>(true));
    EXPECT_EQ(Read(Res("ui/b.ab")), "new b");
    EXPECT_FALSE(engine::FileIo::Exists(Res("ui/update_config.bin")));
}

TEST_F(HotUpdateTest, APackageWhoseTableCannotBeFetchedDoesNotHoldUpTheOthers) {
    Serve("", "fx", {{"fx/glow.ab", "glow", 1}});
    // Registered first, so its failure comes up before the working package has been handled. The
    // failure is logged as an error, yet the check still answers, and the package sends no event.
    Register("missing");
    Register("fx");
    EXPECT_EQ(Check(), std::optional<bool>(true));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Download remote abConfig File Failed."));
    EXPECT_EQ(ResUpdateMgr::S()->needUpdateFileCount(), 1);
    EXPECT_EQ(Update(), std::optional<bool>(true));
    EXPECT_EQ(Read(Res("fx/glow.ab")), "glow");
    EXPECT_EQ(events, std::vector<std::string>{"fx:1"});
}

TEST_F(HotUpdateTest, CallsWhileACheckRunsAreIgnored) {
    Serve("", "ui", {{"ui/a.ab", "a", 1}});
    Register("ui");
    int second = 0;
    std::optional<bool> first;
    ResUpdateMgr::S()->CheckUpdate(Velorn::Run<bool>([&](bool need) { first = need; }));
    // The busy flag is already set when CheckUpdate returns, which is what makes the next two
    // calls be ignored. Their callbacks are dropped and not queued for later.
    EXPECT_TRUE(ResUpdateMgr::S()->isUpdateing());
    ResUpdateMgr::S()->CheckUpdate(Velorn::Run<bool>([&](bool) { ++second; }));
    ResUpdateMgr::S()->StartUpdate(Velorn::Run<bool>([&](bool) { ++second; }));
    ASSERT_TRUE(StepUntil([&] { return first.has_value(); }));
    // Extra frames give a wrongly kept callback the chance to run; without them a count of zero
    // would prove little.
    StepFrames(3);
    EXPECT_EQ(first, std::optional<bool>(true));
    EXPECT_EQ(second, 0);
}

// The received bytes are checked against the size and md5 the remote table states before they are
// written: a unit that keeps arriving wrong is retried a bounded number of times, then the update
// gives up, keeps the table it had and the record of what did arrive.
TEST_F(HotUpdateTest, AUnitThatDoesNotMatchItsTableIsRetriedThenTheUpdateGivesUp) {
    LoadLocal("ui", {{"ui/good.ab", "old", 1}});
    Serve("", "ui", {{"ui/good.ab", "good", 2}, {"ui/bad.ab", "expected", 2}});
    struct Case {
        const char* served;
    } cases[] = {{"tampered"}, {"expected and more"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.served);
        log().Clear();
        WriteFile(server + "ui/bad.ab", c.served);
        // Drops the package of the previous round so that the name can be registered afresh. Files
        // on disk stay, including good.ab and the record from the first round.
        ResUpdateMgr::S()->Clear();
        Register("ui");
        ASSERT_EQ(Check(), std::optional<bool>(true));
        EXPECT_EQ(Update(), std::optional<bool>(false));
        EXPECT_FALSE(engine::FileIo::Exists(Res("ui/bad.ab")));
        // The unit fails once in the first pass and once in each retry pass, which makes one more
        // failure than there are retries. The retry message below is logged for the retries alone.
        EXPECT_EQ(log().Count("Update Res Failed:HotUpdateRes:ui/bad.ab"),
                  static_cast<size_t>(ResPackageHandler::kMaxRetryPass + 1));
        EXPECT_EQ(log().Count("## Try Start Update Failed Res."),
                  static_cast<size_t>(ResPackageHandler::kMaxRetryPass));
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "given up"));
        // The new table must not go into use while bad.ab is lacking, since it would describe a
        // unit the device does not have. The need therefore remains set.
        EXPECT_FALSE(engine::FileIo::Exists(Res(std::string("ui/") + kTable)));
        EXPECT_TRUE(ResUpdateMgr::S()->needUpdate());
    }
    EXPECT_EQ(Read(Res("ui/good.ab")), "good");
    // The record has to begin with the line of good.ab, 4 bytes with build time 2. An absent
    // record reads as empty text, in which the search does not find position 0.
    EXPECT_EQ(Read(Res("ui/update_config.bin")).value_or("").find("ui/good.ab:" + Md5("good") + ":4:2\n"),
              0u);
}

TEST_F(HotUpdateTest, AUnitThatFailsOnceIsFetchedAgainInTheNextPass) {
    Serve("", "ui", {{"ui/late.ab", "arrives late", 1}});
    // Only the file goes; the served table still states its md5 and size. The bytes written later
    // must therefore be exactly those given to Serve.
    std::filesystem::remove(server + "ui/late.ab");
    // The file appears on the server as soon as the first failure is logged.
    int listener =
        engine::Debug::AddListener([this](const std::string& message, const std::string&, engine::LogType) {
            if (message.find("Update Res Failed:") != std::string::npos &&
                !engine::FileIo::Exists(server + "ui/late.ab"))
                engine::FileIo::WriteAtomic(server + "ui/late.ab", "arrives late");
        });
    Register("ui");
    ASSERT_EQ(Check(), std::optional<bool>(true));
    EXPECT_EQ(Update(), std::optional<bool>(true));
    // The listener captures the fixture and a message logged after the test would call into a
    // destroyed object, so it is removed here.
    engine::Debug::RemoveListener(listener);
    EXPECT_EQ(Read(Res("ui/late.ab")), "arrives late");
    EXPECT_EQ(log().Count("## Try Start Update Failed Res."), 1u);
}

TEST_F(HotUpdateTest, UnitNamesThatCouldLeaveTheResourceFolderAreRefused) {
    Serve("", "ui", {{"ui/fine.ab", "fine", 1}});
    auto remote = Table("ui", {{"ui/fine.ab", "fine", 1},
                               {"../escape.ab", "x", 1},
                               {"ui/../../escape2.ab", "x", 1},
                               {"/abs.ab", "x", 1},
                               {"c:/drive.ab", "x", 1}});
    // Replaces the table that Serve wrote. Passing these names to Serve itself would make the
    // helper write files outside the server folder.
    testing_support::WriteTable(server + "ui/" + kTable, remote);
    Register("ui");
    ASSERT_EQ(Check(), std::optional<bool>(true));
    // Refused names are dropped during the check, so they do not count as needed and do not make
    // the update fail later.
    EXPECT_EQ(ResUpdateMgr::S()->needUpdateFileCount(), 1);
    for (const char* name : {"../escape.ab", "ui/../../escape2.ab", "/abs.ab", "c:/drive.ab"})
        EXPECT_TRUE(log().Contains(engine::LogType::Error,
                                   std::string("Refused asset package name as a file path: ") + name))
            << name;
    EXPECT_EQ(Update(), std::optional<bool>(true));
    EXPECT_FALSE(engine::FileIo::Exists(dataDir() + "/escape.ab"));
    EXPECT_FALSE(engine::FileIo::Exists(dataDir() + "/../escape2.ab"));
}

TEST_F(HotUpdateTest, APackageNameOrFolderThatCouldLeaveTheResourceFolderIsNotRegistered) {
    // The cases cover a step to the parent in the name and in the folder, a leading slash, a drive
    // letter and an empty name. A null package is ignored too.
    for (auto [name, folder] : std::vector<std::pair<std::string, std::string>>{
             {"../ui", ""}, {"/ui", ""}, {"ui", "../"}, {"c:ui", ""}, {"", ""}}) {
        ResUpdateMgr::S()->AddPackage(std::make_shared<ResPackage>(name, folder), nullptr);
    }
    ResUpdateMgr::S()->AddPackage(nullptr, nullptr);
    EXPECT_EQ(ResUpdateMgr::S()->packageCount(), 0u);
    // An inner slash in the name and a folder ending in a slash are fine, so the refusals above do
    // not come from rejecting everything. The listener may be null.
    ResUpdateMgr::S()->AddPackage(std::make_shared<ResPackage>("ui/main", "sub/"), nullptr);
    EXPECT_EQ(ResUpdateMgr::S()->packageCount(), 1u);
}

TEST_F(HotUpdateTest, AHandlerDirectlyReportsWhenItHasNothingToUpdateOrIsBusy) {
    auto handler = std::make_shared<ResPackageHandler>(std::make_shared<ResPackage>("ui", ""));
    int answers = 0;
    // With no list to work on, the listener is called before StartUpdate returns, so no frame is
    // stepped here.
    handler->StartUpdate(ResPackageHandler::Listener([&](ResPackageHandler*) { ++answers; }));
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "No Update List For Update"));
    handler->Dump();
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Not Need 2 Update"));
    handler->CheckUpdateList(ResPackageHandler::Listener([&](ResPackageHandler*) { ++answers; }));
    // Adds 100 so that an answer from the refused call would stand out: 102 where 2 is expected.
    // Nothing is served for this package, and the first check still reports back.
    handler->CheckUpdateList(ResPackageHandler::Listener([&](ResPackageHandler*) { answers += 100; }));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Package Handler is Working."));
    ASSERT_TRUE(StepUntil([&] { return answers > 1; }));
    StepFrames(3);
    EXPECT_EQ(answers, 2);
}

TEST_F(HotUpdateTest, TheNeedListDumpsOneLinePerUnit) {
    Serve("", "ui", {{"ui/a.ab", "aaa", 7}});
    auto handler = std::make_shared<ResPackageHandler>(std::make_shared<ResPackage>("ui", ""));
    bool checked = false;
    handler->CheckUpdateList(ResPackageHandler::Listener([&](ResPackageHandler*) { checked = true; }));
    ASSERT_TRUE(StepUntil([&] { return checked; }));
    handler->Dump();
    // After the md5 come the build time, 7, and the size in bytes, 3.
    EXPECT_TRUE(log().Contains(engine::LogType::Log,
                               "#Package:ui\n    :ABName:ui/a.ab<" + Md5("aaa") + ">-<7>-<3B>"));
}

TEST_F(HotUpdateTest, TheDeleteListHoldsLocalUnitsTheRemoteTableLacks) {
    AssetDataTable local, remote, empty;
    local.AddAssetBundleName("ui/a.ab", std::nullopt, "1", 1, 1, nullptr);
    local.AddAssetBundleName("ui/b.ab", std::nullopt, "1", 1, 1, nullptr);
    local.AddAssetBundleName("ui/c.ab", std::nullopt, "1", 1, 1, nullptr);
    remote.AddAssetBundleName("ui/b.ab", std::nullopt, "2", 1, 2, nullptr);
    // Units are matched by name alone: b.ab stays off the list although its md5 and build time
    // differ. The result runs from the last local unit to the first, so c.ab comes before a.ab.
    auto list = ResPackageHandler::CalculateDeleteList(&local, &remote);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].abName, "ui/c.ab");
    EXPECT_EQ((*list)[1].abName, "ui/a.ab");
    // A remote table without units gives no list at all, where a plain comparison would mark each
    // local unit for deletion. A null table gives none either.
    EXPECT_FALSE(ResPackageHandler::CalculateDeleteList(&local, &empty).has_value());
    EXPECT_FALSE(ResPackageHandler::CalculateDeleteList(nullptr, &remote).has_value());
}

TEST_F(HotUpdateTest, AWholePackageZipIsDownloadedAndExtractedIntoItsParentFolder) {
    auto package = std::make_shared<ResPackage>("art/ui", "");
    // The package "art/ui" is served as art_ui.zip and its parent folder is art/. Entry names
    // start with "ui/", so extracting into Res/art/ puts the panel at Res/art/ui/panel.ab.
    WriteFile(server + "zip/art_ui.zip",
              testing_support::ZipPackage({testing_support::HonestEntry("ui/panel.ab", 0, "panel bytes"),
                                           testing_support::HonestEntry("ui/icons/star.ab", 3, "star")}));
    auto handler = std::make_shared<ResPackageHandler>(package);
    int downloaded = 0, extracted = 0;
    handler->DownloadPackage(ResPackageHandler::Listener([&](ResPackageHandler*) { ++downloaded; }));
    ASSERT_TRUE(StepUntil([&] { return downloaded > 0; }));
    EXPECT_TRUE(engine::FileIo::Exists(dataDir() + "/Download/art/art_ui.zip"));
    // Extraction works on the zip that the download left under Download/art/, so it starts only
    // once the download has reported.
    handler->UnZipPackage(ResPackageHandler::Listener([&](ResPackageHandler*) { ++extracted; }));
    ASSERT_TRUE(StepUntil([&] { return extracted > 0; }));
    StepFrames(2);
    EXPECT_EQ(downloaded, 1);
    EXPECT_EQ(extracted, 1);
    EXPECT_EQ(Read(Res("art/ui/panel.ab")), "panel bytes");
    // Three zero bytes precede the text. They are built with a count because a literal would end
    // at its first zero.
    EXPECT_EQ(Read(Res("art/ui/icons/star.ab")), std::string(3, '\0') + "star");
}
